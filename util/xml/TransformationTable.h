#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quor { namespace util { namespace xml {

// Computes the new content of an element selected for transformation.
class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;
    // The replacement for the element's raw content (references undecoded).
    virtual std::string transform(const std::string& content) = 0;
};

// Which elements a transforming read replaces, and where each replacement
// was written in the output.
class TransformationTable {
public:
    // One selection: the elements at `xpath` get `function`'s result as content.
    struct Entry {
        std::string xpath;
        ITransformationFunction* function;
    };
    using Position = std::pair<std::size_t, std::size_t>;  // (output offset, length)

    TransformationTable();
    ~TransformationTable();
    TransformationTable(const TransformationTable&) = delete;
    TransformationTable& operator=(const TransformationTable&) = delete;

    // Replaces the content at `xpath` by a fixed text; returns the entry's index.
    std::size_t add(const std::string& xpath, const std::string& text);
    // Replaces the content at `xpath` through a function the caller keeps owning.
    std::size_t add(const std::string& xpath, ITransformationFunction& function);

    // Notes where a replacement of entry `index` was written.
    void recordPosition(std::size_t index, std::size_t offset, std::size_t length);
    // The replacements of entry `index` so far; empty for an unknown index.
    std::vector<Position> getPositions(std::size_t index) const;
    // The replacements of the first entry with exactly this XPath.
    std::vector<Position> getPositions(const std::string& xpath) const;

    // The entries in the order they were added.
    const std::vector<Entry>& getEntries() const { return entries; }

private:
    std::vector<Entry> entries;
    std::vector<std::unique_ptr<ITransformationFunction>> ownedFunctions;
    std::vector<std::vector<Position>> positions;
};

// The document with the content of every element at `xpath` replaced by
// `text`; raises std::runtime_error when the document cannot be parsed.
std::string transformXml(const char* input, std::size_t length, const std::string& xpath,
                         const std::string& text);
// The same for an input text.
std::string transformXml(const std::string& input, const std::string& xpath, const std::string& text);

}}}  // namespace quor::util::xml
