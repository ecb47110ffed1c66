#pragma once
#include "comp/quorzrv2/IProcessingStep.h"
#include "host/iface/IPluginContext.h"

#include <boost/shared_ptr.hpp>

#include <functional>
#include <string>

namespace quor::zrv2 {

// Builds the full PDF file name of one block from the host instance context,
// the caller's PDF base name, the block's payload ticket and whether the
// request holds several blocks; the empty text when it cannot. The print
// driver's name function has this form.
using PdfDateinameFunktion =
    std::function<std::string(quor::plugin2::iface::IPluginContext*, const std::string& pdfName,
                              const std::string& nutzdatenticket, bool mehrere)>;

// When printing is requested, makes sure that every PDF file the print run will
// write can be created or overwritten, so that the request fails before any
// print work is done.
//
// A payload ticket enters a file name only when the request holds several
// blocks; then every ticket must pass istSichererDateinamensteil before any
// file is probed or created, since the declaration must never decide where a
// file appears.
class CheckPrintWriteAccess : public IProcessingStep {
public:
    // Names the files through `pdfDateiname`; an empty function raises std::invalid_argument.
    explicit CheckPrintWriteAccess(PdfDateinameFunktion pdfDateiname);
    // 0 when printing is not requested (nothing else is read) or every file
    // can be written. Fatal codes, each logged at level 4: 610001017 payload
    // list of another kind; 610001032 no file-system object or no file name;
    // 610501004 a ticket unfit for a file name, an existing file not writable
    // or locked, or a file that cannot be created. A file this step created is
    // handed to the file-system object's keepCreated(false).
    int run(quor::plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override;

private:
    PdfDateinameFunktion pdfDateiname_;
};

// The step under shared ownership, as the pipeline holds it.
boost::shared_ptr<IProcessingStep> createCheckPrintWriteAccess(PdfDateinameFunktion pdfDateiname);

} // namespace quor::zrv2
