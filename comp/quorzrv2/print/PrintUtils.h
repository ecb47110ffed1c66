#pragma once
#include "comp/quorzrv2/DruckvorlageInfo.h"
#include "host/iface/IPluginContext.h"
#include "host/iface/IProcessingRequest.h"
#include "host/iface/ISteuernummerService.h"
#include "host/print2/IPrintEngine.h"
#include "host/print2/ObjectFactory.h"

#include <string>

namespace varnokrules_35_0 {
class IVRValidator;
}

// The print driver: free operations the data-processing service uses to print
// a request, and that the print-access check shares. None keeps state.
namespace quor::zrv2::PrintUtils {

// Key of the host setting that gives a print template, as XML text or as the
// path of a template file.
extern const char* const DRUCKVORLAGE_EINSTELLUNG;

// The template text: the one the host settings give (its text when it holds
// "<?xml" or begins with an element, else the file it names), otherwise the
// embedded template inflated. False, with an empty text and one level-4 log
// line naming the cause, when the file the setting names is missing, a
// directory, unreadable or no well-formed XML, when there is no embedded
// template, or when it does not inflate to exactly the size its descriptor
// gives; nothing is then to be printed.
bool getPageDescription(quor::plugin2::iface::IPluginContext* context, const unsigned char* vorlage,
                        unsigned long laenge, const DruckvorlageInfo& info, std::string& text);

// Asks the engine for one PDF per payload block of the request, each over a
// PrintDaten of its block, and answers 0 or the first failing code (later
// blocks are not printed): 610001001 without a payload list of the plug-in or
// after an exception of the print, 610501004 when the request holds several
// blocks and a ticket is unfit for a file name (nothing is printed then), or
// the engine's code.
int printNutzdaten(quor::plugin2::iface::IPluginContext* context, quor::plugin2::iface::IProcessingRequest* request,
                   quor::print2::IPrintEngine* engine, quor::print2::ObjectFactory& factory,
                   quor::plugin2::iface::ISteuernummerService* steuernummern, const std::string& vorlage,
                   varnokrules_35_0::IVRValidator* validator);

// The PDF file name of one block, built with the host's file-path object
// (factory 2). With a single block the base name is used unchanged. With
// several blocks the ticket goes into the name: every "%t" of the base name
// is replaced by it, or, without "%t", "_" and the ticket are appended to the
// file stem (extension unchanged). Answers the empty text, after a level-4
// log line, when the host offers no file-path object. The ticket is taken as
// it is: callers that let a ticket into a name test it first
// (istSichererDateinamensteil).
std::string getPdfFileName(quor::plugin2::iface::IPluginContext* context, const std::string& pdfName,
                           const std::string& nutzdatenticket, bool mehrere);

// The registration text of a template: file name, "*", template version.
std::string getDruckvorlageInformation(const DruckvorlageInfo& info);

} // namespace quor::zrv2::PrintUtils
