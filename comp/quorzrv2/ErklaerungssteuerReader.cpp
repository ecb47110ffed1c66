#include "comp/quorzrv2/ErklaerungssteuerReader.h"

#include "comp/quorzrv2/ErklFdsHandler.h"
#include "comp/quorzrv2/ErklNdsHandler.h"
#include "comp/quorzrv2/HostLogger.h"
#include "comp/quorzrv2/ReaderException.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/ScopeTracer.h"
#include "comp/quorzrv2/ZRVNutzdatenListe.h"
#include "host/iface/Factories.h"
#include "util/xml/SafeXmlParsing.h"
#include "util/xml/Transcoding.h"

#include <boost/shared_ptr.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <algorithm>
#include <memory>
#include <new>

namespace quor::zrv2 {

namespace iface = quor::plugin2::iface;

namespace {

const char* const kReadErklXmlDaten = "quor::zrv2::ErklaerungssteuerReader::readErklXmlDaten";

void logFehler(const std::string& text) {
    if (auto* logger = getHostLogger()) {
        logger->log(iface::LOG_ERROR, text);
    }
}

// A parser for declarations. Its features never change after this, so a
// parser from the pool reads exactly as a new one would.
std::unique_ptr<xercesc::SAX2XMLReader> neuerParser() {
    std::unique_ptr<xercesc::SAX2XMLReader> reader(
        xercesc::XMLReaderFactory::createXMLReader(xercesc::XMLPlatformUtils::fgMemoryManager));
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
    // Offsets are counted only for the documents whose offsets cannot be found
    // from lines (see ErklHandler::offsetsAusZeilen), and only while one is read.
    reader->setFeature(xercesc::XMLUni::fgXercesCalculateSrcOfs, false);
    // A schema location in the document must not make the parser load anything.
    reader->setFeature(xercesc::XMLUni::fgXercesSchema, false);
    reader->setFeature(xercesc::XMLUni::fgXercesLoadSchema, false);
    quor::util::xml::configureSafeParsing(*reader);
    return reader;
}

struct FortschrittLoeschen {
    void operator()(iface::IFortschritt* p) const { delete p; }
};

} // namespace

ErklaerungssteuerReader::ErklaerungssteuerReader(iface::IPluginContext* context, SaxReaderPool* pool)
    : context_(context), pool_(pool) {}

int ErklaerungssteuerReader::readFds(iface::IProcessingRequest& request,
                                     const varnokrules_35_0::IMetaDatenartVZApp* meta) {
    ScopeTracer tracer(2, "quor::zrv2::ErklaerungssteuerReader::readFds");
    return read(request, false, meta);
}

int ErklaerungssteuerReader::readNds(iface::IProcessingRequest& request,
                                     const varnokrules_35_0::IMetaDatenartVZApp* meta) {
    ScopeTracer tracer(2, "quor::zrv2::ErklaerungssteuerReader::readNds");
    return read(request, true, meta);
}

int ErklaerungssteuerReader::read(iface::IProcessingRequest& request, bool nds,
                                  const varnokrules_35_0::IMetaDatenartVZApp* meta) {
    boost::shared_ptr<ZRVErklDaten> block(new ZRVErklDaten());
    const std::string& input = request.getInput();
    const int code = readErklXmlDaten(*block, nds, input, meta);
    if (code != RC_OK) {
        return code;
    }
    auto liste = std::make_unique<ZRVNutzdatenListe>();
    liste->add(block);
    request.setNutzdaten(liste.release());
    // A document without a "DatenTeil" end (or with it before the block)
    // yields no valid span; it is handed over empty, inside the input.
    const std::uint64_t groesse = input.size();
    const std::uint64_t begin = std::min(datenteilBegin_, groesse);
    const std::uint64_t end = datenteilEnd_ >= begin && datenteilEnd_ <= groesse ? datenteilEnd_ : begin;
    request.setDatenteil(input.data() + static_cast<std::uint32_t>(begin),
                         static_cast<std::uint32_t>(end - begin));
    return code;
}

int ErklaerungssteuerReader::readErklXmlDaten(ZRVErklDaten& block, bool nds, const std::string& input,
                                              const varnokrules_35_0::IMetaDatenartVZApp* meta) {
    ScopeTracer tracer(2, kReadErklXmlDaten);
    int result = RC_OK;
    const int inputLength = static_cast<int>(std::min<std::size_t>(input.size(), 0x7FFFFFFF));

    std::unique_ptr<iface::IFortschritt, FortschrittLoeschen> progress;
    if (const auto factory = iface::getFactoryFunc<iface::FACTORY_FORTSCHRITT>()) {
        progress.reset(factory(context_));
    }
    if (progress) {
        progress->progress(10, 0, inputLength);
    }

    std::unique_ptr<xercesc::SAX2XMLReader> reader;
    if (pool_ != nullptr) {
        reader = pool_->take();
    }
    if (!reader) {
        reader = neuerParser();
    }
    std::unique_ptr<ErklHandler> handler;
    if (nds) {
        handler = std::make_unique<ErklNdsHandler>(block, inputLength, progress.get(), *reader);
    } else {
        handler = std::make_unique<ErklFdsHandler>(block, inputLength, progress.get(), *reader);
    }
    handler->setMeta(meta);
    const bool offsetsAusZeilen = ErklHandler::offsetsAusZeilen(input);
    if (offsetsAusZeilen) {
        handler->setZeilenText(input);
    } else {
        reader->setFeature(xercesc::XMLUni::fgXercesCalculateSrcOfs, true);
    }

    reader->setContentHandler(handler.get());
    reader->setErrorHandler(handler.get());
    // The handler bounds what the document type declaration can add.
    reader->setDeclarationHandler(handler.get());

    // The name of the input in the parser's own units: no conversion per read.
    static const XMLCh kQuellName[] = u"FDS (in memory)";
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(input.data()), input.size(), kQuellName,
                                      false);
    // The input outlives the parse: the parser reads it in place instead of a copy.
    source.setCopyBufToStream(false);
    try {
        reader->parse(source);
        datenteilBegin_ = handler->getDatenteilBegin();
        datenteilEnd_ = handler->getDatenteilEnd();
        if (pool_ != nullptr) {
            // Only a parse that ended normally leaves the parser as good as
            // new; after any failure the parser is dropped with the handler.
            reader->setContentHandler(nullptr);
            reader->setErrorHandler(nullptr);
            reader->setDeclarationHandler(nullptr);
            if (!offsetsAusZeilen) {
                reader->setFeature(xercesc::XMLUni::fgXercesCalculateSrcOfs, false);
            }
            pool_->giveBack(std::move(reader));
        }
        if (progress) {
            progress->progress(10, inputLength, inputLength);
        }
    } catch (const ReaderException& e) {
        logFehler("XML Reader: " + e.message);
        result = e.code;
    } catch (const xercesc::OutOfMemoryException&) {
        logFehler(std::string(kReadErklXmlDaten) + ": Nicht genuegend Arbeitsspeicher ");
        throw std::bad_alloc();
    } catch (const std::exception& e) {
        logFehler(std::string("XML Reader: ") + e.what());
        result = RC_XML_UNLESBAR;
    } catch (const xercesc::XMLException& e) {
        // A parser failure that did not pass through the error handler is
        // still a document that cannot be read, not a failure of the host.
        const std::string meldung = quor::util::transcodeToString(
            e.getMessage(), -1, quor::util::TranscoderHandle(), quor::util::transcodeFallback);
        logFehler("XML Reader: " + meldung);
        result = RC_XML_UNLESBAR;
    } catch (...) {
        logFehler("Exception in quor::zrv2::ErklaerungssteuerReader::readErklXmlDaten");
        throw;
    }
    handler->logAusgelasseneWarnungen();
    return result;
}

} // namespace quor::zrv2
