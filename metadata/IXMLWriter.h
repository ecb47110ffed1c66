#pragma once

namespace varnokrules_35_0 {

// Writer of a data kind's XML form; the metadata only keeps and deletes it.
class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;
};

} // namespace varnokrules_35_0
