#pragma once

#include <memory>
#include <string>

namespace varnokrules_35_0 {

class RtInternalIdentifier;

// Selects the instance of a text-keyed level by a key: either a fixed key
// text, or the value of another field (a reference, owned as a deep copy).
class SemanticIndex {
public:
    static constexpr int NONE = 0;
    static constexpr int REFERENCE = 1;
    static constexpr int TEXT = 2;

    // No key.
    SemanticIndex();
    // The key is the value of `referenz`; a deep copy is kept.
    explicit SemanticIndex(const RtInternalIdentifier& referenz);
    // The key is the fixed text `key`.
    explicit SemanticIndex(std::string key);
    SemanticIndex(const SemanticIndex& other);
    SemanticIndex(SemanticIndex&& other) noexcept;
    SemanticIndex& operator=(const SemanticIndex& other);
    SemanticIndex& operator=(SemanticIndex&& other) noexcept;
    ~SemanticIndex();

    // Exchanges the contents with `other`.
    void swap(SemanticIndex& other) noexcept;

    int getKind() const { return kind_; }
    bool isNone() const { return kind_ == NONE; }
    bool isReference() const { return kind_ == REFERENCE; }
    bool isText() const { return kind_ == TEXT; }
    // The referenced field; null unless this is a reference.
    const RtInternalIdentifier* getReference() const { return reference_.get(); }
    // The key text; empty unless this is a text key.
    const std::string& getKey() const { return key_; }

    // Orders by kind, then reference (a missing one first), then key text.
    bool operator<(const SemanticIndex& other) const;
    bool operator==(const SemanticIndex& other) const;
    bool operator!=(const SemanticIndex& other) const { return !(*this == other); }

private:
    int kind_;
    std::unique_ptr<RtInternalIdentifier> reference_;
    std::string key_;
};

} // namespace varnokrules_35_0
