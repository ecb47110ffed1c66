#pragma once
#include "comp/quorzrv2/DruckvorlageInfo.h"
#include "host/iface/IPluginContext.h"

#include <string>

// The print driver: free operations the data-processing service uses to print
// a request, and that the print-access check shares. None keeps state.
namespace quor::zrv2::PrintUtils {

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
