#pragma once

#include <set>
#include <string>

namespace varnokrules_35_0 {

class IIdentifier;

// What the generated code of a source data kind says about it; input of the source data kind's
// metadata. Owns the identifiers of the referenced source fields.
class QuelldatenartBeschreibung {
public:
    // The list text names the referenced source fields ("P[1,2];Q[1]").
    QuelldatenartBeschreibung(std::string name, std::string langName, int vz, std::string appVersion,
                              std::string version, std::string branchUrsprung, bool vzBasiert, bool utf8,
                              char dezimaltrenner, const std::string& referenzierteFelder);
    ~QuelldatenartBeschreibung();
    QuelldatenartBeschreibung(const QuelldatenartBeschreibung&) = delete;
    QuelldatenartBeschreibung& operator=(const QuelldatenartBeschreibung&) = delete;

    const std::string& getName() const { return name_; }
    const std::string& getLangName() const { return langName_; }
    int getVZ() const { return vz_; }
    const std::string& getAppVersion() const { return appVersion_; }
    const std::string& getVersion() const { return version_; }
    const std::string& getBranchUrsprung() const { return branchUrsprung_; }
    bool isVZbasiert() const { return vzBasiert_; }
    char getDezimaltrenner() const { return dezimaltrenner_; }
    bool isUtf8() const { return utf8_; }
    const std::set<const IIdentifier*>& getReferenzierteFelder() const { return referenziert_; }

private:
    std::string name_, langName_;
    int vz_;
    std::string appVersion_, version_, branchUrsprung_;
    bool vzBasiert_;
    char dezimaltrenner_;
    bool utf8_;
    std::set<const IIdentifier*> referenziert_;
};

} // namespace varnokrules_35_0
