#pragma once
#include "host/iface/HostApi.h"
#include "host/print2/BaseObject.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quor::print2 {

// One field value as the print classes see it while the engine prints it.
class QUOR_HOST_API DataField : public BaseObject {
public:
    DataField();
    ~DataField() override;

    const std::string& getPfadName() const { return pfadName_; }
    const std::string& getWert() const { return wert_; }
    // Format text of the field (for example "JJJJ" or a date layout).
    const std::string& getFormat() const { return format_; }
    bool hasKennzahl() const { return !kennzahl_.empty(); }
    const std::string& getKennzahl() const { return kennzahl_; }
    bool hasSachbereich() const { return !sachbereich_.empty(); }
    const std::string& getSachbereich() const { return sachbereich_; }
    // Row index (MZI); a field always has one, 1 for single-row fields.
    bool hasMzi() const { return mzi_ > 0; }
    int getMzi() const { return mzi_; }
    int getAnzahlNachkommastellen() const { return nachkommastellen_; }
    // The date layout of a date field: its format text in the letters of a
    // German layout ("TT.MM.JJJJ"; the metadata writes "dd.MM.yyyy").
    const std::string& getDatumsformat() const { return datumsformat_; }
    // The field's type name, which names its formatter ("Zahl", "Datum", "Steuernummer", ...).
    const std::string& getFeldformatName() const { return feldformat_; }
    // The predefined type of a predefined field: its type name.
    const std::string& getVordefinierterTyp() const { return feldformat_; }

    void setPfadName(const std::string& v) { pfadName_ = v; }
    void setWert(const std::string& v) { wert_ = v; }
    void setFormat(const std::string& v);
    void setKennzahl(const std::string& v) { kennzahl_ = v; }
    void setSachbereich(const std::string& v) { sachbereich_ = v; }
    void setMzi(int v) { mzi_ = v; }
    void setAnzahlNachkommastellen(int v) { nachkommastellen_ = v; }
    void setFeldformatName(const std::string& v) { feldformat_ = v; }

private:
    std::string pfadName_;
    std::string wert_;
    std::string format_;
    std::string datumsformat_;
    std::string kennzahl_;
    std::string sachbereich_;
    int mzi_ = 0;
    int nachkommastellen_ = -1;
    std::string feldformat_;
};

// The value of a data-item property: a text, an int, an unsigned int, or a
// flag (the engine's items carry none; attendants publish no flags).
using PropertyWert = std::variant<std::string, int, unsigned int, bool>;

// The item behind a data field: its properties in a fixed order.
class QUOR_HOST_API AbstractDataItem : public BaseObject {
public:
    using Property = std::pair<std::string, PropertyWert>;
    ~AbstractDataItem() override;
    const std::vector<Property>& getProperties() const { return properties_; }
    // The first property of that name; null when there is none.
    const PropertyWert* getProperty(const std::string& name) const;
    void addProperty(const std::string& name, const PropertyWert& wert) { properties_.emplace_back(name, wert); }

private:
    std::vector<Property> properties_;
};

// A data field that carries its data item; the fields the engine prints are of this kind.
class QUOR_HOST_API DataItemDataField : public DataField {
public:
    explicit DataItemDataField(IntrusivePtr<AbstractDataItem> item);
    ~DataItemDataField() override;
    const IntrusivePtr<AbstractDataItem>& getDataItem() const { return item_; }
    // Whether the value lies in a sub-area (Untersachbereich).
    bool hasUntersachbereich() const { return usb_ != KEIN_USB; }
    int getUntersachbereich() const { return usb_; }
    void setUntersachbereich(int usb) { usb_ = usb; }

    static constexpr int KEIN_USB = -2;

private:
    IntrusivePtr<AbstractDataItem> item_;
    int usb_ = KEIN_USB;
};

// Names of the properties of the engine's data items. The index properties
// are the index property's name followed by the level from 1 ("index1", ...).
class QUOR_HOST_API DataItemSetQuorData2 {
public:
    static const std::string& getPropertyFeldkennung();      // text: field id
    static const std::string& getPropertyKennzahl();         // text, only when the field has one
    static const std::string& getPropertyKennzahl_ignoriert(); // int: 1 when ignored, else 0
    static const std::string& getPropertyLfdnr_vordruck();   // int: form instance
    static const std::string& getPropertyMzi();              // int: row
    static const std::string& getPropertySachbereich();      // text, only when the field has one
    static const std::string& getPropertySonderdruck();      // text
    static const std::string& getPropertyUntersachbereich(); // int, only in a sub-area
    static const std::string& getPropertyWert();             // text
    static const std::string& getPropertyWertlaenge();       // unsigned int: bytes of the value
    static const std::string& getPropertyFormat();           // text
    static const std::string& getPropertyAnzahlnachkommastellen(); // int
    static const std::string& getPropertyIndex();            // prefix of the index properties (int)
    static const std::string& getPropertyFeldformat();       // text
    static const std::string& getPropertyErste_seite_feld(); // int: 1 for a first-page field, else 0
};

} // namespace quor::print2
