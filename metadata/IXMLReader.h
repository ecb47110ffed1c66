#pragma once

namespace varnokrules_35_0 {

// Reader of a data kind's XML form; the metadata only keeps and deletes it.
class IXMLReader {
public:
    virtual ~IXMLReader() = default;
};

} // namespace varnokrules_35_0
