#pragma once

#include <string>

#include <boost/dynamic_bitset.hpp>

namespace varnokrules_35_0 {

class FieldValueStore;
class IErgebnis;
class IMetaDataValidierung;
class ValidationLogger;
class ValidierungsModus;

// What every rule context of a run holds: the metadata, the sink, the rule
// logger, the check mode and the run's field value store (none of them
// owned), and the level mask of a partial check.
class RuntimeController {
public:
    // Bit 0 stands for the sub-area level, bit k + 1 for index position k; a
    // set bit leaves that level free. Empty in a full check.
    using LevelMask = boost::dynamic_bitset<>;

    RuntimeController(IMetaDataValidierung* meta, IErgebnis* ergebnis, ValidationLogger* logger,
                      ValidierungsModus* modus, FieldValueStore* store)
        : meta_(meta), ergebnis_(ergebnis), logger_(logger), modus_(modus), store_(store) {}
    RuntimeController(const RuntimeController&) = delete;
    RuntimeController& operator=(const RuntimeController&) = delete;
    virtual ~RuntimeController() = default;

    // Tells the rule logger that the running rule cannot be evaluated and why.
    virtual void ruleNotEvaluated(const std::string& text) = 0;

    // The partial-check level mask; empty in a full check.
    const LevelMask& getLevelMask() const { return levelMask_; }

protected:
    IMetaDataValidierung* meta_;
    IErgebnis* ergebnis_;
    ValidationLogger* logger_;
    ValidierungsModus* modus_;
    FieldValueStore* store_;
    LevelMask levelMask_;
};

} // namespace varnokrules_35_0
