#pragma once

#include <stdexcept>
#include <string>

namespace varnokrules_35_0 {

class IMetaEntity;

// A failure of the rules runtime that names the application, the year or
// version of its rule set and the data kind it was checking.
class VarnokRulesException : public std::runtime_error
{
public:
    // Keeps the three identifying texts; `message` becomes what().
    VarnokRulesException(const std::string& anwendung, const std::string& vzOderVersion,
                         const std::string& datenart, const std::string& message)
        : std::runtime_error(message), anwendung_(anwendung), vzOderVersion_(vzOderVersion),
          datenart_(datenart)
    {
    }
    VarnokRulesException(const VarnokRulesException&) = default;
    ~VarnokRulesException() override = default;

    // The message text, the same as what().
    virtual std::string getMessage() const { return what(); }

    // The application whose rule set raised the failure.
    const std::string& getAnwendung() const { return anwendung_; }
    // The assessment year, or the rule-set version where the rule set has no year.
    const std::string& getVzOderVersion() const { return vzOderVersion_; }
    // The data kind that was being checked.
    const std::string& getDatenart() const { return datenart_; }

private:
    std::string anwendung_;
    std::string vzOderVersion_;
    std::string datenart_;
};

// A validator run that cannot continue; the frame turns it into its own result code.
class ValidatorException : public VarnokRulesException
{
public:
    using VarnokRulesException::VarnokRulesException;
};

// A number without a value (zero denominator) was asked for its integer part.
class DivisionByZero : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A value that is formally invalid in the caller's representation.
class FormalUngueltigException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Representation settings that contradict each other or hold an unusable value.
class UngueltigeDarstellungsInformationException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A metadata entity was asked for a key outside its fixed key list.
class SchluesselNichtDefiniertException : public std::runtime_error
{
public:
    // `entity` is the entity that was asked; it is not owned and may be null.
    SchluesselNichtDefiniertException(const std::string& schluessel, const IMetaEntity* entity)
        : std::runtime_error("Unbekannter Schluessel '" + schluessel +
                             "' beim Zugriff auf die Metadatenschnittstelle."),
          schluessel_(schluessel), entity_(entity)
    {
    }

    // The key that was asked for.
    const std::string& getSchluessel() const { return schluessel_; }
    // The entity that was asked (not owned).
    const IMetaEntity* getEntity() const { return entity_; }

private:
    std::string schluessel_;
    const IMetaEntity* entity_;
};

} // namespace varnokrules_35_0
