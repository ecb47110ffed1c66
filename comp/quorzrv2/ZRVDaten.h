#pragma once
#include "comp/quorzrv2/ZRVIdentifier.h"
#include "host/iface/INutzdatenblock.h"
#include "host/iface/IPrintDatenIterator.h"
#include "runtime/IDaten.h"
#include "runtime/IDatenIterator.h"

#include <cstddef>
#include <map>
#include <memory_resource>
#include <string>
#include <vector>

namespace quor::zrv2 {

// Memory for the nodes of one block's value map: carved from chunks that are
// given back all at once with the block. A block never removes a value, so a
// node is only given back on its own where an insert found its identifier
// stored already; that node, the one carved last, is carved again next time.
// Used by one thread at a time, like the block.
class ZRVDatenVorrat final : public std::pmr::memory_resource {
public:
    ZRVDatenVorrat() = default;
    ZRVDatenVorrat(const ZRVDatenVorrat&) = delete;
    ZRVDatenVorrat& operator=(const ZRVDatenVorrat&) = delete;
    ~ZRVDatenVorrat() override;

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    // Each chunk begins with the address of the one taken before it.
    void* stuecke_ = nullptr;
    char* frei_ = nullptr;
    char* ende_ = nullptr;
    // Where the piece carved last begins (null: none to take back).
    char* zuletzt_ = nullptr;
    // The first chunks are small, as the heap keeps such pieces at hand for
    // the next block; a large block's chunks then double up to a bound, so
    // that it wastes little.
    static constexpr std::size_t kKleinesStueck = 1008;
    static constexpr int kKleineStuecke = 8;
    static constexpr std::size_t kGroesstesStueck = 65536;
    int kleineStuecke_ = 0;
    std::size_t naechstesStueck_ = kKleinesStueck;
};

// One payload block ("Nutzdatenblock") of a request: the texts of its
// "NutzdatenHeader", the additional "Zusatz" texts and the field values by
// identifier, in identifier order. The rules runtime reads it as its data, the
// host as a payload block. Used by one thread at a time.
class ZRVDaten : public varnokrules_35_0::IDaten, public quor::plugin2::iface::INutzdatenblock {
public:
    // The value map: one text per identifier; its nodes live in the block's own
    // chunks (see ZRVDatenVorrat), a copy of the map elsewhere on the heap.
    using Werte = std::pmr::map<ZRVIdentifier, std::string, ZRVIdentifierOrder>;

    // An empty block whose display names all begin with `namensPraefix`.
    explicit ZRVDaten(const std::string& namensPraefix = std::string());
    ZRVDaten(const ZRVDaten&) = delete;
    ZRVDaten& operator=(const ZRVDaten&) = delete;
    ~ZRVDaten() override;

    // The value under the identifier; the empty text when there is none.
    // Fewer than two indices raise std::invalid_argument.
    std::string getWert(const varnokrules_35_0::IIdentifier& feld) const override;
    // Display name: prefix + ZRVIdentifier::getIndexPfad.
    std::string getFeldname(const varnokrules_35_0::IIdentifier& feld) const override;
    // A new iterator over all values in identifier order; the caller deletes it.
    varnokrules_35_0::IDatenIterator* getIterator() const override;
    // Stores the value, replacing an earlier one; fewer than two indices raise
    // std::invalid_argument and change nothing.
    void setWert(const varnokrules_35_0::IIdentifier& feld, const std::string& wert) override;
    // The same iterator as getIterator, seen by the print side; the caller deletes it.
    virtual quor::plugin2::iface::IPrintDatenIterator* getPrintIterator() const;
    // Writes the number of values and every identifier (not the values) to the host logger.
    virtual void dump() const;
    // The additional header texts in document order.
    virtual const std::vector<std::string>& getZusatzInfos() const;
    // Appends an additional header text.
    virtual void addZusatzInfo(const std::string& info);

    // The payload ticket ("NutzdatenTicket").
    const std::string& getNutzdatenticket() const override { return nutzdatenticket_; }
    void setNutzdatenticket(const std::string& wert) { nutzdatenticket_ = wert; }
    // Attribute "version" of the header.
    const std::string& getHeaderVersion() const { return headerVersion_; }
    void setHeaderVersion(const std::string& wert) { headerVersion_ = wert; }
    // Attribute "id" of the recipient (the recipient kind).
    const std::string& getEmpfaengerId() const { return empfaengerId_; }
    void setEmpfaengerId(const std::string& wert) { empfaengerId_ = wert; }
    // The recipient (for example a tax office number).
    const std::string& getEmpfaenger() const { return empfaenger_; }
    void setEmpfaenger(const std::string& wert) { empfaenger_ = wert; }
    // "Hersteller"/"ProduktName".
    const std::string& getProduktName() const { return produktName_; }
    void setProduktName(const std::string& wert) { produktName_ = wert; }
    // "Hersteller"/"ProduktVersion".
    const std::string& getProduktVersion() const { return produktVersion_; }
    void setProduktVersion(const std::string& wert) { produktVersion_ = wert; }
    // "DatenLieferant".
    const std::string& getDatenLieferant() const { return datenLieferant_; }
    void setDatenLieferant(const std::string& wert) { datenLieferant_ = wert; }

    // Inserts the value when the identifier has none yet and answers true;
    // otherwise keeps the stored value and answers false.
    bool addWert(const varnokrules_35_0::IIdentifier& feld, const std::string& wert);
    // The same; takes the identifier over when the value is inserted (it stays as it was on false).
    bool addWert(ZRVIdentifier&& feld, const std::string& wert);
    // The same for values that mostly follow one another: `nahe` is end() or the
    // position of a value stored before; where the new identifier comes right
    // after it in the map's order, the map is not searched from its root. On true
    // `nahe` stands on the new value; on false it is unchanged, and the identifier
    // and the text may have been taken over all the same.
    bool addWert(ZRVIdentifier&& feld, std::string&& wert, Werte::const_iterator& nahe);
    // Whether any value belongs to the form id (first path component).
    bool hasVordruck(const std::string& vordruck) const;
    // All values in identifier order.
    const Werte& getWerte() const { return werte_; }

protected:
    // The prefix given at construction.
    const std::string& getNamensPraefix() const { return namensPraefix_; }
    // getWert and setWert for an identifier of this kind: compared without the
    // virtual getters, and stored as a copy that shares its path text.
    std::string getWertZu(const ZRVIdentifier& feld) const;
    void setWertZu(const ZRVIdentifier& feld, const std::string& wert);

private:
    std::string namensPraefix_;
    std::string nutzdatenticket_;
    std::string headerVersion_;
    std::string empfaengerId_;
    std::string empfaenger_;
    std::string produktName_;
    std::string produktVersion_;
    std::string datenLieferant_;
    std::vector<std::string> zusatzInfos_;
    // Before the map, which gives its nodes back to it.
    ZRVDatenVorrat vorrat_;
    Werte werte_;
};

// Walks the values of one block in identifier order. The block must outlive
// the iterator and stay unchanged while it walks.
class ZRVDatenIterator : public varnokrules_35_0::IDatenIterator,
                         public quor::plugin2::iface::IPrintDatenIterator {
public:
    // Stands on the first value of `werte`.
    explicit ZRVDatenIterator(const ZRVDaten::Werte& werte);
    // Walks from `position` up to `ende` (both of one value map).
    ZRVDatenIterator(ZRVDaten::Werte::const_iterator position, ZRVDaten::Werte::const_iterator ende);

    // True while the iterator stands on a value.
    bool hasNext() override;
    // Moves to the following value; at the end it stays there.
    void next() override;
    // The current identifier, owned by the block; null past the end.
    const ZRVIdentifier* getIdentifier() const override;
    // A copy of the current value; empty past the end.
    std::string getWert() const override;

private:
    ZRVDaten::Werte::const_iterator aktuell_;
    ZRVDaten::Werte::const_iterator ende_;
};

} // namespace quor::zrv2
