/*
 * Lets a transforming read replace element content. Each entry pairs an XPath with a replacement
 * function, and the read records in the table where each replacement landed in the output.
 * Entries, and the position lists kept beside them, share one index, the value that add returns.
 * transformXml builds a one-entry table, runs readXmlTransformed with it and returns the output
 * text.
 */
#include "util/xml/TransformationTable.h"

#include <stdexcept>

#include "util/xml/XmlReader.h"

namespace quor { namespace util { namespace xml {

namespace {

// Replaces any content by one fixed text.
class StaticTransformationFunction : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(const std::string& text) : text(text) {}
    std::string transform(const std::string&) override { return text; }

private:
    std::string text;
};

}  // namespace

TransformationTable::TransformationTable() = default;
TransformationTable::~TransformationTable() = default;

std::size_t TransformationTable::add(const std::string& xpath, const std::string& text) {
    // The table owns functions made for fixed texts. The unique_ptr keeps each object's address
    // stable while the vector grows, so the raw pointer stored in the entry stays valid.
    ownedFunctions.push_back(std::make_unique<StaticTransformationFunction>(text));
    return add(xpath, *ownedFunctions.back());
}

std::size_t TransformationTable::add(const std::string& xpath, ITransformationFunction& function) {
    entries.push_back(Entry{xpath, &function});
    // An empty position list is added for each entry, so positions[i] always belongs to
    // entries[i].
    positions.emplace_back();
    return entries.size() - 1;
}

void TransformationTable::recordPosition(std::size_t index, std::size_t offset, std::size_t length) {
    // Offsets reported for an unknown index are dropped without error.
    if (index < positions.size()) positions[index].emplace_back(offset, length);
}

std::vector<TransformationTable::Position> TransformationTable::getPositions(std::size_t index) const {
    return index < positions.size() ? positions[index] : std::vector<Position>();
}

std::vector<TransformationTable::Position> TransformationTable::getPositions(const std::string& xpath) const {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].xpath == xpath) return positions[i];
    return std::vector<Position>();
}

std::string transformXml(const char* input, std::size_t length, const std::string& xpath,
                         const std::string& text) {
    TransformationTable table;
    table.add(xpath, text);
    std::string output;
    const XmlResultSet result =
        readXmlTransformed(input, length, XmlQueryNode(), table, &output, std::string(), nullptr, std::string());
    // A parse failure is raised with the XPath included, so the caller sees which selection the
    // failed read belonged to.
    if (result.hasError())
        throw std::runtime_error("Fehler beim Transformieren der XML-Daten (XPath: " + xpath + "): " +
                                 result.getErrorMessage());
    return output;
}

std::string transformXml(const std::string& input, const std::string& xpath, const std::string& text) {
    return transformXml(input.data(), input.size(), xpath, text);
}

}}}  // namespace quor::util::xml
