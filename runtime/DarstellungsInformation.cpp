/*
 * Implements the settings map's writes and reads: the two-argument forms forward with the empty
 * parameter, setWert rejects an empty key before touching the map, and getWert answers a reference
 * into the map or a shared "null" text for absent pairs.
 */
#include "runtime/DarstellungsInformation.h"

#include <stdexcept>

namespace varnokrules_35_0 {

namespace {

const std::string& nullText()
{
    // A function-local static is built once, so the reference handed out stays valid after the
    // call returns.
    static const std::string text("null");
    return text;
}

} // namespace

void DarstellungsInformation::setWert(const std::string& schluessel, const std::string& parameter,
                                      const std::string& wert)
{
    // Checked before the insert, so the exception leaves every earlier setting in place.
    if (schluessel.empty())
        throw std::runtime_error("Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '" +
                                 schluessel + "', Wert = '" + wert + "')");
    werte_.insert_or_assign(Paar(schluessel, parameter), wert);
}

void DarstellungsInformation::setWert(const std::string& schluessel, const std::string& wert)
{
    setWert(schluessel, std::string(), wert);
}

const std::string& DarstellungsInformation::getWert(const std::string& schluessel,
                                                    const std::string& parameter) const
{
    // The transparent ordering lets the lookup run on views, without building a string pair.
    const auto it = werte_.find(PaarSicht(schluessel, parameter));
    return it != werte_.end() ? it->second : nullText();
}

const std::string& DarstellungsInformation::getWert(const std::string& schluessel) const
{
    return getWert(schluessel, std::string());
}

} // namespace varnokrules_35_0
