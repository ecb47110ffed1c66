/*
 * Holds the control data of a plug-in call as plain fields. The application sets each wish through
 * its setter before the call, and the plug-in reads it through the overriding getter. The three
 * overriding setters store what the plug-in reports, which the application reads back afterwards.
 * Nothing is checked or derived: every getter answers its field as last set.
 */
#pragma once
#include "host/iface/IControlData.h"

#include <string>

namespace quor::plugin2::standin {

// Control data as a plain object: the application's wishes are set with the
// setters below, what the plug-in reports back is read with the getters at
// the end. Defaults: data kind "ESt", errors and hints wanted, all else off/empty.
class QUOR_HOST_API ControlData : public iface::IControlData {
public:
    // The interface getters answer strings by value, so a caller keeps its copy even if a setter
    // changes the field later.
    std::string getDatenart() const override { return datenart_; }
    bool isVersand1() const override { return versand1_; }
    bool isVersand2() const override { return versand2_; }
    bool isAuthentifiziert() const override { return authentifiziert_; }
    bool isFehlerGewuenscht() const override { return fehlerGewuenscht_; }
    bool isHinweiseGewuenscht() const override { return hinweiseGewuenscht_; }
    bool isTeilpruefung() const override { return teilpruefung_; }
    bool isTestIdNrErlaubt() const override { return testIdNrErlaubt_; }
    bool isDruck() const override { return druck_; }
    std::string getPdfName() const override { return pdfName_; }
    std::string getTestmerker() const override { return testmerker_; }
    std::string getHerstellerId() const override { return herstellerId_; }
    std::string getVorgang() const override { return vorgang_; }
    bool isOnlineZertifikatsdatenabfrage() const override { return onlineZertifikatsdatenabfrage_; }
    std::string getZertifikatId() const override { return zertifikatId_; }
    std::string getFusstext() const override { return fusstext_; }
    std::string getHashcode() const override { return hashcode_; }
    std::string getUebermittlungszeitpunkt() const override { return uebermittlungszeitpunkt_; }
    bool isOhneDokumentTyp() const override { return ohneDokumentTyp_; }
    bool isVorschau() const override { return vorschau_; }
    // These setters are declared by the interface and take the plug-in's report; each overwrites
    // the earlier value, so only the last report is kept.
    void setTolmKennzeichen(bool kennzeichen) override { tolmKennzeichen_ = kennzeichen; }
    void setEmpfaenger(const std::string& empfaenger) override { empfaenger_ = empfaenger; }
    void setEmpfaengerTyp(const std::string& typ) override { empfaengerTyp_ = typ; }

    // Setters of the application's wishes (one per getter above).
    void setDatenart(const std::string& wert) { datenart_ = wert; }
    // Each setter stores its value unchecked; an empty string or any other text is stored and
    // answered exactly as given.
    void setVersand1(bool wert) { versand1_ = wert; }
    void setVersand2(bool wert) { versand2_ = wert; }
    void setAuthentifiziert(bool wert) { authentifiziert_ = wert; }
    void setFehlerGewuenscht(bool wert) { fehlerGewuenscht_ = wert; }
    void setHinweiseGewuenscht(bool wert) { hinweiseGewuenscht_ = wert; }
    void setTeilpruefung(bool wert) { teilpruefung_ = wert; }
    void setTestIdNrErlaubt(bool wert) { testIdNrErlaubt_ = wert; }
    void setDruck(bool wert) { druck_ = wert; }
    void setPdfName(const std::string& wert) { pdfName_ = wert; }
    void setTestmerker(const std::string& wert) { testmerker_ = wert; }
    void setHerstellerId(const std::string& wert) { herstellerId_ = wert; }
    void setVorgang(const std::string& wert) { vorgang_ = wert; }
    void setOnlineZertifikatsdatenabfrage(bool wert) { onlineZertifikatsdatenabfrage_ = wert; }
    void setZertifikatId(const std::string& wert) { zertifikatId_ = wert; }
    void setFusstext(const std::string& wert) { fusstext_ = wert; }
    void setHashcode(const std::string& wert) { hashcode_ = wert; }
    void setUebermittlungszeitpunkt(const std::string& wert) { uebermittlungszeitpunkt_ = wert; }
    void setOhneDokumentTyp(bool wert) { ohneDokumentTyp_ = wert; }
    void setVorschau(bool wert) { vorschau_ = wert; }

    // What the plug-in set: the TOLM mark, the recipient and its kind.
    bool getTolmKennzeichen() const { return tolmKennzeichen_; }
    // Answers a reference into this object, valid until the next setEmpfaenger or the object's
    // destruction, unlike the copies the interface getters return.
    const std::string& getEmpfaenger() const { return empfaenger_; }
    const std::string& getEmpfaengerTyp() const { return empfaengerTyp_; }

private:
    std::string datenart_ = "ESt";
    bool versand1_ = false;
    bool versand2_ = false;
    bool authentifiziert_ = false;
    // Both are on by default, so an application that wants neither must call
    // setFehlerGewuenscht(false) and setHinweiseGewuenscht(false).
    bool fehlerGewuenscht_ = true;
    bool hinweiseGewuenscht_ = true;
    bool teilpruefung_ = false;
    bool testIdNrErlaubt_ = false;
    bool druck_ = false;
    // The explicit "" is the same as a default-constructed string; the getters answer empty until
    // the setter runs.
    std::string pdfName_ = "";
    std::string testmerker_ = "";
    std::string herstellerId_ = "";
    std::string vorgang_ = "";
    bool onlineZertifikatsdatenabfrage_ = false;
    std::string zertifikatId_ = "";
    std::string fusstext_ = "";
    std::string hashcode_ = "";
    std::string uebermittlungszeitpunkt_ = "";
    bool ohneDokumentTyp_ = false;
    bool vorschau_ = false;
    // These start false and empty, so after the call a false mark or an empty recipient may also
    // mean that the plug-in reported nothing.
    bool tolmKennzeichen_ = false;
    std::string empfaenger_;
    std::string empfaengerTyp_;
};

} // namespace quor::plugin2::standin
