#pragma once
#include "comp/quorzrv2/ZRVDaten.h"

#include <map>
#include <string>

namespace quor::zrv2 {

// A declaration block: a payload block that also keeps the members of the
// declaration header that are not field values, the private reference number
// given per value and the raw sub-area texts that were not numbers. The
// header fields proper are ordinary values under "/Vorsatzdat/Vorsatzdaten/..."
// so that the validator checks them like any other field.
class ZRVErklDaten : public ZRVDaten {
public:
    // Private reference numbers, at most one per identifier.
    using PrivateKennnummern = std::map<ZRVIdentifier, std::string, ZRVIdentifierOrder>;
    // Raw sub-area texts; several per identifier in insertion order.
    using NichtParsbareUsbs = std::multimap<ZRVIdentifier, std::string, ZRVIdentifierOrder>;

    // An empty declaration block with an empty name prefix.
    ZRVErklDaten();
    ~ZRVErklDaten() override;

    // Short display name (ZRVIdentifier::getKurzname).
    std::string getFeldname(const varnokrules_35_0::IIdentifier& feld) const override;
    // Writes the declaration line, then the block's lines.
    void dump() const override;

    // Value of "/Vorsatzdat/Vorsatzdaten/unterfallart" [1, 1]; empty when absent.
    virtual std::string getUnterfallart() const;
    // Value of "/Vorsatzdat/Vorsatzdaten/ordNrArt" [1, 1]; empty when absent.
    virtual std::string getOrdNrArt() const;
    // Value of "/Vorsatzdat/Vorsatzdaten/vorgang" [1, 1]; empty when absent.
    virtual std::string getVorgang() const;
    // Value of "/Vorsatzdat/Vorsatzdaten/StNr" [1, 1]; empty when absent.
    virtual std::string getStNr() const;
    // Value of "/Vorsatzdat/Vorsatzdaten/ID" [1, 1]; empty when absent.
    virtual std::string getID() const;
    // Value of "/Vorsatzdat/Vorsatzdaten/IDEhefrau" [1, 1]; empty when absent.
    virtual std::string getIDEhefrau() const;
    // Value of "/Vorsatzdat/Vorsatzdaten/Zeitraum" [1, 1]; empty when absent.
    virtual std::string getZeitraum() const;
    // Value of "/Vorsatzdat/Vorsatzdaten/Erstelldatum" [1, 1]; empty when absent.
    virtual std::string getErstelldatum() const;
    // Value of "/Vorsatzdat/Vorsatzdaten/Erstellzeit" [1, 1]; empty when absent.
    virtual std::string getErstellzeit() const;
    // Value of "/Vorsatzdat/Vorsatzdaten/AbsName" [1, 1]; empty when absent.
    virtual std::string getAbsName() const;
    // Value of "/Vorsatzdat/Vorsatzdaten/AbsStr" [1, 1]; empty when absent.
    virtual std::string getAbsStr() const;
    // Value of "/Vorsatzdat/Vorsatzdaten/AbsPlz" [1, 1]; empty when absent.
    virtual std::string getAbsPlz() const;
    // Value of "/Vorsatzdat/Vorsatzdaten/AbsOrt" [1, 1]; empty when absent.
    virtual std::string getAbsOrt() const;

    // Stores the value of "/Vorsatzdat/Vorsatzdaten/unterfallart" [1, 1].
    virtual void setUnterfallart(const std::string& wert);
    // Stores the value of "/Vorsatzdat/Vorsatzdaten/ordNrArt" [1, 1].
    virtual void setOrdNrArt(const std::string& wert);
    // Stores the value of "/Vorsatzdat/Vorsatzdaten/vorgang" [1, 1].
    virtual void setVorgang(const std::string& wert);
    // Stores the value of "/Vorsatzdat/Vorsatzdaten/StNr" [1, 1].
    virtual void setStNr(const std::string& wert);
    // Stores the value of "/Vorsatzdat/Vorsatzdaten/ID" [1, 1].
    virtual void setID(const std::string& wert);
    // Stores the value of "/Vorsatzdat/Vorsatzdaten/IDEhefrau" [1, 1].
    virtual void setIDEhefrau(const std::string& wert);
    // Stores the value of "/Vorsatzdat/Vorsatzdaten/Zeitraum" [1, 1].
    virtual void setZeitraum(const std::string& wert);
    // Stores the value of "/Vorsatzdat/Vorsatzdaten/Erstelldatum" [1, 1].
    virtual void setErstelldatum(const std::string& wert);
    // Stores the value of "/Vorsatzdat/Vorsatzdaten/Erstellzeit" [1, 1].
    virtual void setErstellzeit(const std::string& wert);
    // Stores the value of "/Vorsatzdat/Vorsatzdaten/AbsName" [1, 1].
    virtual void setAbsName(const std::string& wert);
    // Stores the value of "/Vorsatzdat/Vorsatzdaten/AbsStr" [1, 1].
    virtual void setAbsStr(const std::string& wert);
    // Stores the value of "/Vorsatzdat/Vorsatzdaten/AbsPlz" [1, 1].
    virtual void setAbsPlz(const std::string& wert);
    // Stores the value of "/Vorsatzdat/Vorsatzdaten/AbsOrt" [1, 1].
    virtual void setAbsOrt(const std::string& wert);

    // "Vorsatz"/"Copyright".
    const std::string& getCopyright() const { return Copyright_; }
    void setCopyright(const std::string& wert) { Copyright_ = wert; }
    // Attribute "bescheid" of "Rueckuebermittlung".
    const std::string& getRueckuebermittlungBescheid() const { return rueckuebermittlungBescheid_; }
    void setRueckuebermittlungBescheid(const std::string& wert) { rueckuebermittlungBescheid_ = wert; }
    // "ArtRueckuebermittlung".
    const std::string& getArtRueckuebermittlung() const { return artRueckuebermittlung_; }
    void setArtRueckuebermittlung(const std::string& wert) { artRueckuebermittlung_ = wert; }
    // "SchluesselRueckuebermittlung".
    const std::string& getSchluesselRueckuebermittlung() const { return schluesselRueckuebermittlung_; }
    void setSchluesselRueckuebermittlung(const std::string& wert) { schluesselRueckuebermittlung_ = wert; }
    // "AdresseRueckuebermittlung".
    const std::string& getAdresseRueckuebermittlung() const { return adresseRueckuebermittlung_; }
    void setAdresseRueckuebermittlung(const std::string& wert) { adresseRueckuebermittlung_ = wert; }
    // "TeleNummer", given or generated.
    const std::string& getTeleNummer() const { return teleNummer_; }
    void setTeleNummer(const std::string& wert) { teleNummer_ = wert; }
    // Attribute "version" of "Jahressteuererklaerung" ("VersionsnummerDatensatz").
    const std::string& getVersion() const { return version_; }
    void setVersion(const std::string& wert) { version_ = wert; }

    // Records the private reference number of a value. A second one for the
    // same identifier changes nothing and raises PrivateKennnummerFehler.
    void setPrivateKennnummer(const varnokrules_35_0::IIdentifier& feld, const std::string& kennnummer);
    // The private reference number of a value; empty when there is none.
    std::string getPrivateKennnummer(const varnokrules_35_0::IIdentifier& feld) const;
    // Keeps a sub-area text that is not a number (always added).
    void addNichtParsbareUsb(const varnokrules_35_0::IIdentifier& feld, const std::string& usb);
    // Every kept sub-area text.
    const NichtParsbareUsbs& getNichtParsbareUsb() const { return nichtParsbareUsbs_; }

private:
    std::string Copyright_;
    std::string rueckuebermittlungBescheid_;
    std::string artRueckuebermittlung_;
    std::string schluesselRueckuebermittlung_;
    std::string adresseRueckuebermittlung_;
    std::string teleNummer_;
    std::string version_;
    PrivateKennnummern privateKennnummern_;
    NichtParsbareUsbs nichtParsbareUsbs_;
};

} // namespace quor::zrv2
