#pragma once

#include <memory>
#include <string>
#include <utility>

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
    SemanticIndex() noexcept : kind_(NONE) {}
    // The key is the value of `referenz`; a deep copy is kept.
    explicit SemanticIndex(const RtInternalIdentifier& referenz);
    // The key is the fixed text `key`.
    explicit SemanticIndex(std::string key);
    // Identifiers carry one of these everywhere and nearly always without a key: copying,
    // moving and dropping one without a key costs no call.
    SemanticIndex(const SemanticIndex& other)
        : kind_(other.kind_), reference_(other.reference_ ? kopie(*other.reference_) : nullptr), key_(other.key_)
    {
    }
    SemanticIndex(SemanticIndex&& other) noexcept
        : kind_(other.kind_), reference_(std::move(other.reference_)), key_(std::move(other.key_))
    {
        other.kind_ = NONE;
    }
    SemanticIndex& operator=(const SemanticIndex& other)
    {
        if (this != &other) {
            SemanticIndex copy(other);
            swap(copy);
        }
        return *this;
    }
    SemanticIndex& operator=(SemanticIndex&& other) noexcept
    {
        swap(other);
        return *this;
    }
    ~SemanticIndex() = default;

    // Exchanges the contents with `other`.
    void swap(SemanticIndex& other) noexcept
    {
        std::swap(kind_, other.kind_);
        reference_.swap(other.reference_);
        key_.swap(other.key_);
    }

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
    // Deletes a reference where the identifier's type is complete.
    struct Loescher {
        void operator()(RtInternalIdentifier* referenz) const noexcept;
    };
    static RtInternalIdentifier* kopie(const RtInternalIdentifier& referenz);

    int kind_;
    std::unique_ptr<RtInternalIdentifier, Loescher> reference_;
    std::string key_;
};

} // namespace varnokrules_35_0
