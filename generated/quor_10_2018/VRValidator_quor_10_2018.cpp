/*
 * Runs each full or partial check as one ValidationCommand built over the lazily assembled rule
 * set and metadata, logging and rethrowing any failure through berichtet. With the logger's debug
 * output on, findings pass through an ErgebnisWrapper while a TestfallWriter lives for the run;
 * otherwise the caller's result gets them directly. Every public method but getProperty calls init
 * first.
 */
#include "generated/quor_10_2018/VRValidator_quor_10_2018.h"

#include <exception>

#include "generated/quor_10_2018/Meta_quor_10_2018.h"
#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "metadata/MetaDataValidierungIntern.h"
#include "runtime/ErgebnisWrapper.h"
#include "runtime/ILogger.h"
#include "runtime/TestfallWriter.h"
#include "runtime/ValidationCommand.h"

namespace quor_10_2018 {

using namespace varnokrules_35_0;

namespace {

// Runs `lauf`; reports a failure to the logger when its error output is on and rethrows it.
template <class Lauf>
void berichtet(ILogger* logger, const char* operation, Lauf&& lauf) {
    try {
        lauf();
    } catch (const std::exception& e) {
        if (logger != nullptr && logger->isErrorEnabled()) {
            logger->error(std::string("Unerwarteter Fehler in Validator_quor_10_2018::") + operation + "(): " +
                          e.what());
        }
        // A bare throw rethrows the original object, so callers see the same exception type.
        throw;
    } catch (...) {
        if (logger != nullptr && logger->isErrorEnabled()) {
            logger->error(std::string("Unbekannte exception in Validator_quor_10_2018::") + operation + "().");
        }
        throw;
    }
}

} // namespace

VRValidator_quor_10_2018::VRValidator_quor_10_2018() = default;

VRValidator_quor_10_2018::~VRValidator_quor_10_2018() = default;

void VRValidator_quor_10_2018::init() {
    // The acquire load pairs with the release store below, so a thread that sees true also sees
    // the members written before it.
    if (initialisiert_.load(std::memory_order_acquire)) {
        return;
    }
    std::lock_guard<std::mutex> lock(initMutex_);
    // Rechecked under the lock because another thread may have finished the assembly while this
    // one waited.
    if (initialisiert_.load(std::memory_order_relaxed)) {
        return;
    }
    Meta_quor_10_2018* meta = Meta_quor_10_2018::getInstance();
    // The rule set is built before any member is written, so if its constructor throws, the flag
    // stays false and the next call retries.
    auto regeln = std::make_unique<R_quor_10_2018>(meta);
    meta_ = meta;
    metaZugriff_ = meta->getMetaDataValidierung();
    regeln_ = std::move(regeln);
    initialisiert_.store(true, std::memory_order_release);
}

void VRValidator_quor_10_2018::checkAll(IDaten* daten, const ApplikationsBedingungen& bedingungen,
                                        IErgebnis& ergebnis, const ValidierungsModus& modus, ILogger* logger) {
    init();
    const auto lauf = [&](IErgebnis& senke) {
        berichtet(logger, "checkAll", [&] {
            ValidationCommand kommando(regeln_.get(), modus, metaZugriff_, logger);
            kommando.checkAll(daten, bedingungen, senke);
        });
    };
    if (logger == nullptr || !logger->isDebugEnabled()) {
        lauf(ergebnis);
        return;
    }
    // The record is written when it goes out of scope, also while an exception passes.
    ErgebnisWrapper wrapper(&ergebnis);
    // Declared before testfall, so this set and wrapper are destroyed after it and still exist
    // when the record is written.
    const IIdentifierSet keineFelder;
    TestfallWriter testfall(&wrapper, daten, keineFelder, bedingungen, &modus, logger, metaZugriff_, false);
    lauf(wrapper);
}

void VRValidator_quor_10_2018::check(IDaten* daten, const IIdentifierSet& felder,
                                     const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis,
                                     const ValidierungsModus& modus, ILogger* logger) {
    init();
    const auto lauf = [&](IErgebnis& senke) {
        berichtet(logger, "check", [&] {
            ValidationCommand kommando(regeln_.get(), modus, metaZugriff_, logger);
            kommando.check(daten, felder, bedingungen, senke);
        });
    };
    if (logger == nullptr || !logger->isDebugEnabled()) {
        lauf(ergebnis);
        return;
    }
    ErgebnisWrapper wrapper(&ergebnis);
    // Unlike checkAll, the changed fields are passed and the last argument is true.
    TestfallWriter testfall(&wrapper, daten, felder, bedingungen, &modus, logger, metaZugriff_, true);
    lauf(wrapper);
}

IMetaDatenartVZApp* VRValidator_quor_10_2018::getMeta() {
    init();
    return meta_;
}

// Needs no init, because it only calls a static of the metadata class.
boost::any VRValidator_quor_10_2018::getProperty(const std::string& key) {
    return Meta_quor_10_2018::getProperty(key);
}

} // namespace quor_10_2018
