#include "comp/quorzrv2/SaxReaderPool.h"

#include <xercesc/util/PlatformUtils.hpp>

namespace quor::zrv2 {

SaxReaderPool::~SaxReaderPool() {
    // A reader frees its memory through the library's memory manager, which
    // is gone once the host has terminated the library: leaking is the only
    // safe way out then.
    if (xercesc::XMLPlatformUtils::fgMemoryManager == nullptr) {
        for (auto& reader : frei_) {
            reader.release();
        }
    }
}

std::unique_ptr<xercesc::SAX2XMLReader> SaxReaderPool::take() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (frei_.empty()) {
        return nullptr;
    }
    std::unique_ptr<xercesc::SAX2XMLReader> reader = std::move(frei_.back());
    frei_.pop_back();
    return reader;
}

void SaxReaderPool::giveBack(std::unique_ptr<xercesc::SAX2XMLReader> reader) {
    if (!reader) {
        return;
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    frei_.push_back(std::move(reader));
}

} // namespace quor::zrv2
