#pragma once

#include <string>

#include "runtime/IApplikationsBed.h"
#include "runtime/IIdentifier.h"

namespace varnokrules_35_0 {

class ErgebnisWrapper;
class IDaten;
class ILogger;
class IMetaDataValidierung;
class ValidierungsModus;

// Keeps the arguments of one validation run and, when it is destroyed at the run's end (also
// by an exception), writes the run as a replayable XML test case to the logger's debug channel.
// Owns nothing; the objects behind the pointers must outlive it (the set and the map are copied).
class TestfallWriter {
public:
    // `teilpruefung` false: a full check (`felder` is then ignored and may be empty).
    TestfallWriter(const ErgebnisWrapper* ergebnis, const IDaten* daten, const IIdentifierSet& felder,
                   const ApplikationsBedingungen& bedingungen, const ValidierungsModus* modus, ILogger* logger,
                   const IMetaDataValidierung* meta, bool teilpruefung);
    // Writes the record; never throws.
    ~TestfallWriter();
    TestfallWriter(const TestfallWriter&) = delete;
    TestfallWriter& operator=(const TestfallWriter&) = delete;

    // Writes the record when the logger's debug switch is on; a failure while building it is
    // logged in its place and swallowed.
    void write() noexcept;
    // The record text itself (without the header line); throws what its parts throw.
    std::string erzeugeTestfall() const;

    // The field text of an identifier as the record names fields: "/[usb]/part[index]/...".
    static std::string feldText(const IIdentifier& feld);

private:
    const ErgebnisWrapper* ergebnis_;
    const IDaten* daten_;
    IIdentifierSet felder_;
    ApplikationsBedingungen bedingungen_;
    const ValidierungsModus* modus_;
    ILogger* logger_;
    const IMetaDataValidierung* meta_;
    bool teilpruefung_;
};

} // namespace varnokrules_35_0
