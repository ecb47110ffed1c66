/*
 * Holds the input text and owns the plug-in's payload list. The payload span is kept as an offset
 * and length into input_, so getDatenteil copies from input_ instead of reading the pointer that
 * was handed in.
 */
#include "host/standin/ProcessingRequest.h"

#include <functional>

namespace quor::plugin2::standin {

ProcessingRequest::ProcessingRequest(std::string input) : input_(std::move(input)) {}

ProcessingRequest::~ProcessingRequest() = default;

void ProcessingRequest::setNutzdaten(iface::INutzdaten* nutzdaten) {
    // Handing in the pointer already owned must not reset it, since that would delete the list
    // still held.
    if (nutzdaten != nutzdaten_.get()) nutzdaten_.reset(nutzdaten);
}

void ProcessingRequest::setDatenteil(const char* begin, unsigned int length) {
    // Cleared first, so a rejected span also discards any earlier one.
    datenteilGesetzt_ = false;
    const char* anfang = input_.data();
    const char* ende = anfang + input_.size();
    // Pointer comparison across objects is unspecified; std::less gives a total order.
    std::less<const char*> kleiner;
    if (begin == nullptr || kleiner(begin, anfang) || kleiner(ende, begin)) return;
    const std::size_t offset = static_cast<std::size_t>(begin - anfang);
    // Compares against the bytes left after offset, which cannot overflow. For an input of 10 and
    // offset 8, length 2 is kept and length 3 is dropped.
    if (length > input_.size() - offset) return;
    datenteilAnfang_ = offset;
    datenteilLaenge_ = length;
    datenteilGesetzt_ = true;
}

std::string ProcessingRequest::getDatenteil() const {
    if (!datenteilGesetzt_) return std::string();
    return input_.substr(datenteilAnfang_, datenteilLaenge_);
}

} // namespace quor::plugin2::standin
