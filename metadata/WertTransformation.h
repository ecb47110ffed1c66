#pragma once

#include <set>
#include <string>

#include "metadata/KonvertierungsInformation.h"

namespace varnokrules_35_0 {

class IMetaFeld;

// Converts a value of one field into a value for another field, for one family of source
// field types. One shared, read-only instance per family exists for the life of the library.
class WertTransformation {
public:
    virtual ~WertTransformation() = default;
    // The converted value, also stored in `ergebnis`. Kinds the class does not treat give
    // the value unchanged.
    virtual std::string transform(std::string& ergebnis, const std::string& wert, const KonvertierungsInformation& info,
                                  const IMetaFeld& quelle, const IMetaFeld& ziel) const = 0;
    // The conversion kind codes this family supports.
    virtual const std::set<int>& getKonvertierungsarten() const = 0;

    // A constant mapping answers its parameter; any other kind must be supported (runtime_error
    // naming the kind and the source field otherwise) and runs transform.
    std::string apply(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                      const IMetaFeld& ziel) const;
};

// Texts: cut to the target's maximum length.
class WertTransformationString : public WertTransformation {
public:
    WertTransformationString();
    std::string transform(std::string& ergebnis, const std::string& wert, const KonvertierungsInformation& info,
                          const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
    const std::set<int>& getKonvertierungsarten() const override { return arten_; }

private:
    std::set<int> arten_;
};

// Numbers and money: rounding, sign change, decimals and separator of the target.
class WertTransformationZahl : public WertTransformation {
public:
    WertTransformationZahl();
    std::string transform(std::string& ergebnis, const std::string& wert, const KonvertierungsInformation& info,
                          const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
    const std::set<int>& getKonvertierungsarten() const override { return arten_; }

private:
    std::set<int> arten_;
};

// Dates: rearranged into the target's format, optionally moved into the following year.
class WertTransformationDatum : public WertTransformation {
public:
    WertTransformationDatum();
    std::string transform(std::string& ergebnis, const std::string& wert, const KonvertierungsInformation& info,
                          const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
    const std::set<int>& getKonvertierungsarten() const override { return arten_; }

protected:
    // The value in source format `von` rewritten in target format `nach`; kind FOLGE_JAHR adds
    // one year (29 February becomes the 28th). Throws when a needed date part is missing.
    static std::string konvertiereDatum(const std::string& wert, const std::string& von, const std::string& nach,
                                        int art);

private:
    std::set<int> arten_;
};

// Date ranges: both dates converted, the target's separator between them.
class WertTransformationDatumBereich : public WertTransformationDatum {
public:
    WertTransformationDatumBereich();
    std::string transform(std::string& ergebnis, const std::string& wert, const KonvertierungsInformation& info,
                          const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
    const std::set<int>& getKonvertierungsarten() const override { return eigeneArten_; }

private:
    std::set<int> eigeneArten_;
};

// Yes fields: the source's yes text becomes the target's.
class WertTransformationJa : public WertTransformation {
public:
    WertTransformationJa();
    std::string transform(std::string& ergebnis, const std::string& wert, const KonvertierungsInformation& info,
                          const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
    const std::set<int>& getKonvertierungsarten() const override { return arten_; }

private:
    std::set<int> arten_;
};

// Yes/no fields: the source's yes and no texts become the target's.
class WertTransformationJaNein : public WertTransformation {
public:
    WertTransformationJaNein();
    std::string transform(std::string& ergebnis, const std::string& wert, const KonvertierungsInformation& info,
                          const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
    const std::set<int>& getKonvertierungsarten() const override { return arten_; }

private:
    std::set<int> arten_;
};

// Closed enumerations: codes mapped through the source field's value mapping for the target.
class WertTransformationEnumeration : public WertTransformation {
public:
    WertTransformationEnumeration();
    std::string transform(std::string& ergebnis, const std::string& wert, const KonvertierungsInformation& info,
                          const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
    const std::set<int>& getKonvertierungsarten() const override { return arten_; }

private:
    std::set<int> arten_;
};

// Predefined types (tax numbers, IBAN, ...): the value stays.
class WertTransformationVordefiniert : public WertTransformation {
public:
    WertTransformationVordefiniert();
    std::string transform(std::string& ergebnis, const std::string& wert, const KonvertierungsInformation& info,
                          const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
    const std::set<int>& getKonvertierungsarten() const override { return arten_; }

private:
    std::set<int> arten_;
};

// The shared transformation for a source "Feldtyp"; runtime_error for a type without one.
const WertTransformation& getWertTransformation(const std::string& feldtyp);
// The kind code of a kind text, compared without case; the empty text is NONE.
// runtime_error for an unknown text.
int parseKonvertierungsart(const std::string& text);
// The text of a kind code; runtime_error for an unknown code.
const std::string& getKonvertierungsartName(int art);

} // namespace varnokrules_35_0
