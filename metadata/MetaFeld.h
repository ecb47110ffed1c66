#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "metadata/FormatFabrik.h"
#include "metadata/GeneratedMetaRecords.h"
#include "metadata/IMetaFeld.h"
#include "metadata/MetaEntity.h"

namespace varnokrules_35_0 {

class IFormatDefinition;
class IIdentifier;
class IMetaContainer;
class IMetaDatenartVZApp;
class MetaDatenartVZApp;
class WertDarstellung;

// Index vector (one entry per level of "MaxIndices") -> (Sachbereich, Kennzahl).
using SbKzMap = std::map<std::vector<long>, std::pair<std::string, std::string>>;

// Category texts of an enumeration: value -> (category -> text).
using EnumerationKategorien = std::map<std::string, std::map<std::string, std::string>>;

// The metadata of one field, built from its generated record. Owns the field's format.
// Read-only after setMaxIndices, except for values derived on first request, each computed
// once under its own flag, so a field may be read from several threads.
//
// A data kind of thousands of fields builds each one only when it is first asked: until then
// the field is its record pointer and nothing else, and its keys, its format and (for a field
// made with maxIndicesAusDatenart) "MaxIndices" and "SbKz" are built once, under a once-flag, by
// the first operation that needs them. A field is read as if it had been built at construction.
class MetaFeld : public IMetaFeld {
public:
    // Builds the field of the data kind (which must already answer "EncodingUTF8") from its
    // record, making its format with the factory.
    MetaFeld(const IMetaDatenartVZApp* datenart, const GenFeldRecord* record, FormatFabrik fabrik);
    // A field built on first use. With maxIndicesAusDatenart it then also takes "MaxIndices"
    // and "SbKz" from the data kind's containers, as setMaxIndices would. The record and the
    // data kind outlive the field.
    struct BeiBedarf {};
    MetaFeld(const IMetaDatenartVZApp* datenart, const GenFeldRecord* record, FormatFabrik fabrik,
             bool maxIndicesAusDatenart, BeiBedarf);
    ~MetaFeld() override;
    MetaFeld(const MetaFeld&) = delete;
    MetaFeld& operator=(const MetaFeld&) = delete;

    // The field keys.
    const std::set<std::string>& getSchluessel() const override;
    // The last path component.
    const std::string& getName() const override;
    // The value of a field key, a format key or "Zusatzpruefung"; SchluesselNichtDefiniertException
    // for any other key.
    const boost::any& getWert(const std::string& key) const override;
    const std::string& getKennzahl(const std::vector<long>& indizes, const std::string& usb) const override;
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override;
    const std::string& getSachbereich(const std::vector<long>& indizes, const std::string& usb) const override;
    std::string convert(const std::string& wert, const DarstellungsInformation* darstellung, bool toExternal,
                        IDefdatenSteuernummer* defdaten) const override;

    // Sets "MaxIndices" from the containers on the path and then builds "SbKz".
    void setMaxIndices(const IMetaDatenartVZApp* datenart);
    // The field's format (owned by the field); null when the kind code was unknown.
    IFormatDefinition* getFormatDefinition() const;
    // The form the field belongs to; null for an empty path or an unknown form.
    const IMetaContainer* getVordruckContainer() const;
    // The record's mandatory list (form instances, 0 for all), as the data kind reads it.
    const std::vector<unsigned long>& getPflichtfeldListe() const;
    // The record's form-mandatory list (form instances, 0 for all).
    const std::vector<unsigned long>& getVordruckPflichtfeldListe() const;
    // The generated record of the field.
    const GenFeldRecord& getRecord() const { return *record_; }

private:
    // Builds keys and format unless that has happened; cheap once it has.
    void sichere() const {
        if (!gebaut_.load(std::memory_order_acquire)) {
            baue();
        }
    }
    void baue() const;
    void fuelleEntity() const;
    void setzeMaxIndices(const IMetaDatenartVZApp* datenart) const;
    const std::string& sbKzText(const std::vector<long>& indizes, const std::string& usb, bool kennzahl) const;
    const std::string& feldtyp() const;
    const MetaDatenartVZApp& datenartIntern() const;
    const std::string& textWert(const std::string& key) const;
    bool istUtf8() const;
    const boost::any& laengenWert(const std::string& key) const;
    const boost::any& textLaengenWert(bool max) const;
    boost::any laengeInDarstellung(const std::string& key, const std::vector<boost::any>& params) const;
    boost::any validierung(const std::vector<boost::any>& params) const;
    boost::any wertTransformation(const std::vector<boost::any>& params) const;
    int pruefe(const std::string& wert, const IIdentifier& identifier, const WertDarstellung& darstellung,
               IDefdatenSteuernummer* defdaten, std::string* meldung) const;
    std::string formalerFehlertext(const std::string& wert, const WertDarstellung& darstellung,
                                   IDefdatenSteuernummer* defdaten) const;
    WertDarstellung darstellungFuer(const DarstellungsInformation* settings) const;

    mutable std::once_flag enumLaengenFlag_;
    mutable boost::any enumMaxLaenge_;
    mutable boost::any enumMinLaenge_;
    mutable std::once_flag textMinFlag_;
    mutable boost::any textMinLaenge_;
    mutable std::once_flag textMaxFlag_;
    mutable boost::any textMaxLaenge_;
    mutable std::once_flag nameFlag_;
    mutable boost::any name_;
    // The entity's own values of the three most read keys (null until set); these keys are
    // written only while the field is built, so the addresses stay valid.
    mutable const boost::any* pfadNameWert_ = nullptr;
    mutable const boost::any* uniqueNameWert_ = nullptr;
    mutable const boost::any* maxIndicesWert_ = nullptr;
    // The same for the inserted-field mark, which the frame reads for every value it holds.
    mutable const boost::any* eingefuegtWert_ = nullptr;
    mutable std::once_flag pflichtFlag_;
    mutable boost::any pflicht_;
    mutable std::once_flag vordruckPflichtFlag_;
    mutable boost::any vordruckPflicht_;
    mutable std::once_flag kategorienFlag_;
    mutable boost::any kategorien_;
    mutable std::once_flag indexFeldFlag_;
    mutable boost::any indexFeld_;

    const IMetaDatenartVZApp* datenart_;
    const GenFeldRecord* record_;
    FormatFabrik fabrik_;
    bool maxIndicesAusDatenart_;
    mutable std::once_flag bauFlag_;
    mutable std::atomic<bool> gebaut_{false};
    // Filled by the one build (or by the constructor of a field built at once) and read only after.
    mutable std::unique_ptr<IFormatDefinition> format_;
    mutable MetaEntity entity_;
};

} // namespace varnokrules_35_0
