#pragma once

#include <memory>
#include <string>

#include "runtime/IndexRange.h"
#include "runtime/PfadSchluessel.h"
#include "runtime/RtInternalIdentifier.h"

namespace varnokrules_35_0 {

class IterationState;
class SemanticIndexTemplate;

// A field (or group) together with a value or range per index level, as a
// generated rule names what it reads; at an iteration point it becomes an
// RtInternalIdentifier. Rules build their templates once and read them on
// every declaration; a template without a semantic index owns nothing on the
// heap beyond its texts.
class RtIdentifierTemplate {
public:
    static constexpr int KIND_UNSET = 0;
    static constexpr int KIND_FIELD = 1;
    static constexpr int KIND_GROUP = 2;

    // The empty template: empty id, ranges (0, 0), no levels, no semantic
    // index template, kind 0.
    RtIdentifierTemplate();
    // Copies everything; kind 1 when byFieldId, else 2.
    RtIdentifierTemplate(std::string id, const IndexRange& usbBereich, IndexRangeVector ebenenBereiche,
                         const SemanticIndexTemplate& semanticIndexTemplate, bool byFieldId,
                         std::string attribute);
    RtIdentifierTemplate(const RtIdentifierTemplate& other);
    RtIdentifierTemplate(RtIdentifierTemplate&& other) noexcept;
    RtIdentifierTemplate& operator=(RtIdentifierTemplate other) noexcept;
    ~RtIdentifierTemplate();

    // Exchanges the contents with `other`.
    void swap(RtIdentifierTemplate& other) noexcept;

    // Orders by id, sub-area range, level ranges, semantic index template (a
    // missing one first), attribute, kind.
    bool operator<(const RtIdentifierTemplate& other) const;
    bool operator==(const RtIdentifierTemplate& other) const;
    bool operator!=(const RtIdentifierTemplate& other) const { return !(*this == other); }

    // The single-value template of an identifier.
    static RtIdentifierTemplate fromIdentifier(const RtInternalIdentifier& identifier);
    // Reads the text form "id@usb@range@range...[->attribute][#key]".
    // Malformed numbers raise boost::bad_lexical_cast; a text without a
    // sub-area item raises std::runtime_error.
    static RtIdentifierTemplate parse(const std::string& text);
    // The identifier at an iteration point; std::invalid_argument for a
    // repeatable level.
    RtInternalIdentifier toIdentifier(const IterationState& state) const;
    // The identifier toIdentifier gives at every point, when it does not
    // depend on the point (no level taken from the point, no wildcard, no
    // semantic index template); null otherwise.
    const RtInternalIdentifier* getFixedIdentifier() const { return hasFixedIdentifier_ ? &fixedIdentifier_ : nullptr; }

    const std::string& getId() const { return id_; }
    // pfadSchluessel(getId()), computed once.
    std::uint64_t getPfadSchluessel() const { return pfadSchluessel_; }
    const IndexRange& getUsbBereich() const { return usbBereich_; }
    const IndexRangeVector& getEbenenBereiche() const { return ebenenBereiche_; }
    // The range of index level `level` (0 the first level after the sub-area);
    // std::out_of_range beyond the levels.
    const IndexRange& getEbenenBereich(std::size_t level) const;
    // The semantic index template; null for the empty template.
    const SemanticIndexTemplate* getSemanticIndexTemplate() const;
    const std::string& getAttribute() const { return attribute_; }
    // Some level range or the sub-area range covers more than one value.
    bool isWiederholbar() const { return wiederholbar_; }
    bool isUnset() const { return kind_ == KIND_UNSET; }
    bool isByFieldId() const { return kind_ == KIND_FIELD; }
    int getKind() const { return kind_; }

private:
    int compare(const RtIdentifierTemplate& other) const;

    std::string id_;
    std::uint64_t pfadSchluessel_;
    IndexRange usbBereich_;
    IndexRangeVector ebenenBereiche_;
    // Null with hasSemanticIndexTemplate_ set stands for a template of kind
    // none, which therefore needs no allocation.
    std::unique_ptr<SemanticIndexTemplate> semanticIndexTemplate_;
    bool hasSemanticIndexTemplate_;
    std::string attribute_;
    bool wiederholbar_;
    int kind_;
    // Most templates name one fixed field; their identifier is built here once
    // instead of at every read of every rule.
    bool hasFixedIdentifier_;
    RtInternalIdentifier fixedIdentifier_;
};

} // namespace varnokrules_35_0
