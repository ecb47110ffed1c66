#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include <boost/any.hpp>

#include "runtime/IVRValidator.h"

namespace varnokrules_35_0 {
class IMetaDataValidierung;
}

namespace quor_10_2018 {

class Meta_quor_10_2018;
class R_quor_10_2018;

// The entry of everything outside the generated code into the validator of data kind 10,
// assessment year 2018. Holds no rule logic: each run is one ValidationCommand over the rule
// set and the metadata, both assembled lazily on first need. Safe for concurrent calls: the
// assembly runs once (a failed one is retried by the next call), afterwards everything is
// only read and each run owns its command.
class VRValidator_quor_10_2018 : public varnokrules_35_0::IVRValidator {
public:
    VRValidator_quor_10_2018();
    // Deletes the rule set; the metadata is process-wide and stays.
    ~VRValidator_quor_10_2018() override;
    VRValidator_quor_10_2018(const VRValidator_quor_10_2018&) = delete;
    VRValidator_quor_10_2018& operator=(const VRValidator_quor_10_2018&) = delete;

    // Full check of `daten`. With the logger's debug output on, the findings also pass through a
    // recording wrapper and the call is written as a test case when it ends. A std::exception is logged (error level, when enabled) as
    // "Unerwarteter Fehler in Validator_quor_10_2018::checkAll(): " + what() and rethrown;
    // anything else as "Unbekannte exception in Validator_quor_10_2018::checkAll()." and rethrown.
    void checkAll(varnokrules_35_0::IDaten* daten, const varnokrules_35_0::ApplikationsBedingungen& bedingungen,
                  varnokrules_35_0::IErgebnis& ergebnis, const varnokrules_35_0::ValidierungsModus& modus,
                  varnokrules_35_0::ILogger* logger) override;
    // Partial check of `felder`; failures as checkAll, with "check()" in the texts.
    void check(varnokrules_35_0::IDaten* daten, const varnokrules_35_0::IIdentifierSet& felder,
               const varnokrules_35_0::ApplikationsBedingungen& bedingungen, varnokrules_35_0::IErgebnis& ergebnis,
               const varnokrules_35_0::ValidierungsModus& modus, varnokrules_35_0::ILogger* logger) override;
    // The process-wide metadata of the data kind (assembling the validator first).
    varnokrules_35_0::IMetaDatenartVZApp* getMeta() override;
    // The generator property `key`, unchanged from the metadata's constants; an unknown key
    // throws the metadata's std::runtime_error.
    boost::any getProperty(const std::string& key) override;

private:
    // Takes the metadata and builds the rule set, once; a failure leaves it to the next call.
    void init();

    std::mutex initMutex_;
    std::atomic<bool> initialisiert_{false};
    Meta_quor_10_2018* meta_ = nullptr;
    varnokrules_35_0::IMetaDataValidierung* metaZugriff_ = nullptr;
    std::unique_ptr<R_quor_10_2018> regeln_;
};

} // namespace quor_10_2018
