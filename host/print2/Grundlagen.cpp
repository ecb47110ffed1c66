// The plain objects of the print framework: reference counting, maps and
// stores of variables, exceptions, data fields, the data-set service, the
// print-class bases and the object factory.
#include "host/iface/Factories.h"
#include "host/print2/HostLog.h"
#include "host/print2/IPrintEngine.h"
#include "host/print2/ObjectFactory.h"
#include "host/print2/PrintException.h"
#include "host/print2/PrintKlassen.h"
#include "host/print2/PrintNamen.h"

#include <boost/make_shared.hpp>

#include <typeinfo>

namespace quor::print2 {

namespace iface = quor::plugin2::iface;

// Looks up the logger factory on every call. When no factory is registered or it yields no logger,
// the text is dropped without any error reaching the caller.
void hostLog(int level, const std::string& text) {
    if (const auto factory = iface::getFactoryFunc<iface::FACTORY_LOGGER>()) {
        if (iface::IHostLogger* logger = factory()) {
            logger->log(level, text);
        }
    }
}

BaseObject::~BaseObject() = default;

// typeid(*this) names the dynamic type of the object, so a subclass shows up without overriding
// dump. The text of name() is implementation-defined and may be a mangled name.
void BaseObject::dump(std::ostream& out) const { out << typeid(*this).name(); }

// A relaxed increment is enough here: a caller can only add a reference through one it already
// holds, so the object cannot be freed concurrently.
void intrusive_ptr_add_ref(const BaseObject* objekt) {
    objekt->referenzen_.fetch_add(1, std::memory_order_relaxed);
}

// fetch_sub answers the count before the decrement, so 1 means this was the last reference.
// acq_rel makes every other thread's writes visible before the delete. A new object starts at 0,
// and the first intrusive pointer raises it to 1. That is also why the copy constructor resets the
// count: a copy must not inherit the original's owners.
void intrusive_ptr_release(const BaseObject* objekt) {
    if (objekt->referenzen_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete objekt;
    }
}

// When the name is absent, the output keeps whatever it held.
bool SimplyTypedMap::getStringVariable(const std::string& name, std::string& wert) const {
    const auto it = werte_.find(name);
    if (it == werte_.end()) {
        return false;
    }
    wert = it->second;
    return true;
}

// operator[] inserts a missing name or overwrites an existing one.
void SimplyTypedMap::setStringVariable(const std::string& name, const std::string& wert) { werte_[name] = wert; }

std::vector<std::string> SimplyTypedMap::getNamen() const {
    std::vector<std::string> namen;
    for (const auto& [name, wert] : werte_) {
        namen.push_back(name);
    }
    return namen;
}

PrintException::PrintException(const std::string& message, const std::string& quelldatei, int zeile)
    : message_(message), quelldatei_(quelldatei), zeile_(zeile) {
    PrintException::initMessage();
}

PrintException::~PrintException() = default;

const char* PrintException::what() const noexcept { return text_.c_str(); }

const std::string& PrintException::getMessage() const { return message_; }

// Despite the name, this is only "file:line" of the throw site, not a call stack.
std::string PrintException::getExceptionStack() const { return quelldatei_ + ":" + std::to_string(zeile_); }

void PrintException::initMessage() { text_ = message_ + " (" + getExceptionStack() + ")"; }

IllegalStateException::~IllegalStateException() = default;

// Each name is a function-local static. It is built on first use, so callers in other libraries
// never see it before initialisation, whatever order the globals are set up in.
const std::string& getPrintOutput_VAR_FIELD_VALUE() {
    static const std::string name = "feld.druckwert";
    return name;
}
const std::string& getPrintOutput_VAR_FIELD_SBKEY() {
    static const std::string name = "feld.sbkey";
    return name;
}
const std::string& getPrintOutput_VAR_FIELD_SB() {
    static const std::string name = "feld.sb";
    return name;
}
const std::string& getPrintOutput_VAR_FIELD_KZ() {
    static const std::string name = "feld.kz";
    return name;
}
const std::string& getPrintOutput_VAR_FIELD_KZVALUE() {
    static const std::string name = "feld.kzwert";
    return name;
}
const std::string& getContext_KEY_LETZTER_SB() {
    static const std::string name = "context.letzterSachbereich";
    return name;
}
const std::string& getQUORPRINT2_CONTEXT_PRINT_MODE() {
    static const std::string name = "quorprint2.context.druckmodus";
    return name;
}

// Empty text gives no parts, and an empty separator gives the whole text as one part. Otherwise
// every occurrence splits, and empty parts are kept. Example: "a,,b," with "," gives "a", "", "b",
// "". The last find starts at 5, finds nothing, and substr(5) is empty.
std::vector<std::string> PrintUtil_splitStringX(const std::string& text, const std::string& trenner) {
    std::vector<std::string> teile;
    if (text.empty()) {
        return teile;
    }
    if (trenner.empty()) {
        teile.push_back(text);
        return teile;
    }
    std::string::size_type start = 0;
    for (;;) {
        const auto pos = text.find(trenner, start);
        if (pos == std::string::npos) {
            teile.push_back(text.substr(start));
            return teile;
        }
        teile.push_back(text.substr(start, pos - start));
        start = pos + trenner.size();
    }
}

FormatStateVariables::FormatStateVariables(int contextId, IntrusivePtr<FormatStateVariables> umgebung)
    : contextId_(contextId), umgebung_(std::move(umgebung)) {}

FormatStateVariables::~FormatStateVariables() = default;

// Each setter replaces whatever kind of value the name held in this store only. An enclosing store
// is never written; its entry is just shadowed from here inward.
void FormatStateVariables::setStringVariable(const std::string& name, const std::string& wert) { werte_[name] = wert; }
void FormatStateVariables::setVorlagentext(const std::string& name, const std::string& text) {
    werte_[name] = Vorlagentext{text};
}
void FormatStateVariables::setIntVariable(const std::string& name, int wert) { werte_[name] = wert; }
void FormatStateVariables::setUnsignedVariable(const std::string& name, unsigned int wert) { werte_[name] = wert; }

// Walks from this store outward through the enclosing stores, and the first store holding the name
// wins. An inner entry of any kind therefore hides an outer one of the same name.
const FormatStateVariables::Wert* FormatStateVariables::finde(const std::string& name) const {
    for (const FormatStateVariables* s = this; s != nullptr; s = s->umgebung_.get()) {
        const auto it = s->werte_.find(name);
        if (it != s->werte_.end()) {
            return &it->second;
        }
    }
    return nullptr;
}

// Template text is answered like plain text, with nothing telling them apart; getText reports
// that. An int or unsigned under the name gives false, even when an outer store holds a text of
// that name.
bool FormatStateVariables::getStringVariable(const std::string& name, std::string& wert) const {
    const Wert* w = finde(name);
    if (w == nullptr) {
        return false;
    }
    if (const std::string* t = std::get_if<std::string>(w)) {
        wert = *t;
        return true;
    }
    if (const Vorlagentext* v = std::get_if<Vorlagentext>(w)) {
        wert = v->text;
        return true;
    }
    return false;
}

// An unsigned value is taken only when it fits an int. For example, 3000000000 gives false. A text
// such as "12" is never parsed and gives false.
bool FormatStateVariables::getIntVariable(const std::string& name, int& wert) const {
    const Wert* w = finde(name);
    if (w == nullptr) {
        return false;
    }
    if (const int* i = std::get_if<int>(w)) {
        wert = *i;
        return true;
    }
    if (const unsigned int* u = std::get_if<unsigned int>(w); u != nullptr && *u <= 0x7fffffffU) {
        wert = static_cast<int>(*u);
        return true;
    }
    return false;
}

bool FormatStateVariables::hasVariable(std::string name) const { return finde(name) != nullptr; }

// The flag is set before the value is converted, so it is valid whenever true is answered. The
// final branch can only be the unsigned kind, since the variant has four alternatives and the
// other three are handled above. Example: unsigned 4294967295 is written as "4294967295".
bool FormatStateVariables::getText(const std::string& name, std::string& wert, bool* vorlagentext) const {
    const Wert* w = finde(name);
    if (w == nullptr) {
        return false;
    }
    if (vorlagentext != nullptr) {
        *vorlagentext = std::holds_alternative<Vorlagentext>(*w);
    }
    if (const std::string* t = std::get_if<std::string>(w)) {
        wert = *t;
    } else if (const Vorlagentext* v = std::get_if<Vorlagentext>(w)) {
        wert = v->text;
    } else if (const int* i = std::get_if<int>(w)) {
        wert = std::to_string(*i);
    } else {
        wert = std::to_string(std::get<unsigned int>(*w));
    }
    return true;
}

// The global store takes context id 1. Local ids start at 2 from naechsteId_ and only grow, so ids
// are unique within one state.
FormatState::FormatState() : global_(new FormatStateVariables(1)) {}

FormatState::~FormatState() = default;

IntrusivePtr<FormatStateVariables> FormatState::getVariables(int scope) const {
    if (scope == SCOPE_GLOBAL) {
        return global_;
    }
    if (scope == SCOPE_LOKAL && !kontexte_.empty()) {
        return kontexte_.back().variablen;
    }
    return nullptr;
}

// Walks from the innermost context outward, skipping field contexts. Example: contexts [block A,
// field F] give A's store. When only field contexts are open, it answers null.
IntrusivePtr<FormatStateVariables> FormatState::getBlockVariables(int scope) const {
    if (scope != SCOPE_LOKAL) {
        return getVariables(scope);
    }
    for (auto it = kontexte_.rbegin(); it != kontexte_.rend(); ++it) {
        if (!it->feld) {
            return it->variablen;
        }
    }
    return nullptr;
}

BaseIntrusivePtr FormatState::getService(const std::string& name) const {
    const auto it = services_.find(name);
    return it == services_.end() ? nullptr : it->second;
}

// Overwrites an earlier service of that name. A null service stays as an entry, but getService
// still answers null for it.
void FormatState::setService(const std::string& name, const BaseIntrusivePtr& service) { services_[name] = service; }

// The new store encloses the innermost open store, or the global one when none is open. A field's
// reads therefore walk field, then block, then global. Calls must pair with schliesseKontext in
// last-in-first-out order.
IntrusivePtr<FormatStateVariables> FormatState::oeffneKontext(bool feld) {
    IntrusivePtr<FormatStateVariables> umgebung = kontexte_.empty() ? global_ : kontexte_.back().variablen;
    IntrusivePtr<FormatStateVariables> neu(new FormatStateVariables(naechsteId_++, umgebung));
    kontexte_.push_back(Kontext{neu, feld});
    return neu;
}

// Closing with no open context does nothing. The popped store lives on while someone still holds a
// pointer to it.
void FormatState::schliesseKontext() {
    if (!kontexte_.empty()) {
        kontexte_.pop_back();
    }
}

DataField::DataField() = default;

// format_ keeps the text verbatim; datumsformat_ maps 'd' to 'T' and 'y' to 'J', leaving every
// other letter alone. Example: "dd.MM.yyyy" becomes "TT.MM.JJJJ". The mapping runs on every
// format, date or not.
void DataField::setFormat(const std::string& v) {
    format_ = v;
    datumsformat_ = v;
    for (char& c : datumsformat_) {
        if (c == 'd') c = 'T';
        else if (c == 'y') c = 'J';
    }
}
DataField::~DataField() = default;
AbstractDataItem::~AbstractDataItem() = default;

// Linear scan in insertion order. addProperty allows duplicate names, so later duplicates are
// never found here. The answered pointer is invalidated by a later addProperty that grows the
// vector.
const PropertyWert* AbstractDataItem::getProperty(const std::string& name) const {
    for (const auto& [n, wert] : properties_) {
        if (n == name) {
            return &wert;
        }
    }
    return nullptr;
}

DataItemDataField::DataItemDataField(IntrusivePtr<AbstractDataItem> item) : item_(std::move(item)) {}
DataItemDataField::~DataItemDataField() = default;

#define QUOR_PROPERTY(funktion, text)                                                                                  \
    const std::string& DataItemSetQuorData2::funktion() {                                                             \
        static const std::string name = text;                                                                          \
        return name;                                                                                                   \
    }
QUOR_PROPERTY(getPropertyFeldkennung, "feldkennung")
QUOR_PROPERTY(getPropertyKennzahl, "kennzahl")
QUOR_PROPERTY(getPropertyKennzahl_ignoriert, "kennzahl_ignoriert")
QUOR_PROPERTY(getPropertyLfdnr_vordruck, "lfdnr_vordruck")
QUOR_PROPERTY(getPropertyMzi, "mzi")
QUOR_PROPERTY(getPropertySachbereich, "sachbereich")
QUOR_PROPERTY(getPropertySonderdruck, "sonderdruck")
QUOR_PROPERTY(getPropertyUntersachbereich, "untersachbereich")
QUOR_PROPERTY(getPropertyWert, "wert")
QUOR_PROPERTY(getPropertyWertlaenge, "wertlaenge")
QUOR_PROPERTY(getPropertyFormat, "format")
QUOR_PROPERTY(getPropertyAnzahlnachkommastellen, "anzahlnachkommastellen")
QUOR_PROPERTY(getPropertyIndex, "index")
QUOR_PROPERTY(getPropertyFeldformat, "feldformat")
QUOR_PROPERTY(getPropertyErste_seite_feld, "erste_seite_feld")
#undef QUOR_PROPERTY

DataSetServiceQuorDataImpl::DataSetServiceQuorDataImpl(iface::IPrintDaten* daten) : daten_(daten) {}
DataSetServiceQuorDataImpl::~DataSetServiceQuorDataImpl() = default;

const std::string& DataSetServiceQuorDataImpl::getDataSetServiceName() {
    static const std::string name = "DataSetServiceQuorData";
    return name;
}

// Answers null when there are no print data, the lookup fails, the iterator is empty, or it
// carries no identifier. Otherwise it answers a newly built field over the iterator's current
// identifier and value.
IntrusivePtr<DataField> DataSetServiceQuorDataImpl::getDataField(const std::string& name) const {
    if (daten_ == nullptr) {
        return nullptr;
    }
    boost::shared_ptr<iface::IPrintDatenIterator> it;
    if (!daten_->getFeldIterator(name, it) || !it || !it->hasNext() || it->getIdentifier() == nullptr) {
        return nullptr;
    }
    return erzeugeDataField(*it->getIdentifier(), it->getWert());
}

// The field id is the path's last segment: "a/b/c" gives "c", and a path without '/' is used
// whole. The last index is the row and the first the form instance. Indices [2,5] give
// lfdnr_vordruck 2, mzi 5, index1 2 and index2 5; no indices give 0 for both. Without print data,
// only path, value, row and sub-area are filled in.
IntrusivePtr<DataItemDataField> DataSetServiceQuorDataImpl::erzeugeDataField(const iface::IPrintIdentifier& id,
                                                                             const std::string& wert) const {
    using D = DataItemSetQuorData2;
    IntrusivePtr<AbstractDataItem> item(new AbstractDataItem);
    IntrusivePtr<DataItemDataField> feld(new DataItemDataField(item));
    const std::string& pfad = id.getFeldId();
    const std::vector<int>& indizes = id.getIndizes();
    const auto schraegstrich = pfad.rfind('/');
    const std::string feldkennung = schraegstrich == std::string::npos ? pfad : pfad.substr(schraegstrich + 1);
    feld->setPfadName(pfad);
    feld->setWert(wert);
    feld->setMzi(indizes.empty() ? 0 : indizes.back());
    feld->setUntersachbereich(id.getUsb());
    if (daten_ != nullptr) {
        feld->setKennzahl(daten_->getKennzahl(id));
        feld->setSachbereich(daten_->getSachbereich(id));
        // A field with a special print ("ha/a/m" for areas) is formatted by it; any other by
        // its format's own text (a date's layout).
        const std::string sonderdruck = daten_->getSonderdruck(id);
        feld->setFormat(sonderdruck.empty() ? daten_->getFormat(id) : sonderdruck);
        feld->setAnzahlNachkommastellen(daten_->getNachkommastellen(id));
        feld->setFeldformatName(daten_->getFeldtyp(id));
    }
    // Properties are appended in a fixed order. Kennzahl, Sachbereich and Untersachbereich appear
    // only when present, so the positions of later properties shift.
    item->addProperty(D::getPropertyFeldkennung(), feldkennung);
    if (feld->hasKennzahl()) {
        item->addProperty(D::getPropertyKennzahl(), feld->getKennzahl());
    }
    item->addProperty(D::getPropertyKennzahl_ignoriert(),
                      static_cast<int>(daten_ != nullptr && daten_->isKennzahlIgnoriert(id)));
    item->addProperty(D::getPropertyLfdnr_vordruck(), indizes.empty() ? 0 : indizes.front());
    item->addProperty(D::getPropertyMzi(), feld->getMzi());
    if (feld->hasSachbereich()) {
        item->addProperty(D::getPropertySachbereich(), feld->getSachbereich());
    }
    // This carries the raw special-print text, while the format property below holds the text
    // chosen above.
    item->addProperty(D::getPropertySonderdruck(), daten_ != nullptr ? daten_->getSonderdruck(id) : std::string());
    if (feld->hasUntersachbereich()) {
        item->addProperty(D::getPropertyUntersachbereich(), id.getUsb());
    }
    item->addProperty(D::getPropertyWert(), wert);
    // size() counts bytes, so a multi-byte character adds more than 1.
    item->addProperty(D::getPropertyWertlaenge(), static_cast<unsigned int>(wert.size()));
    item->addProperty(D::getPropertyFormat(), feld->getFormat());
    item->addProperty(D::getPropertyAnzahlnachkommastellen(), feld->getAnzahlNachkommastellen());
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        item->addProperty(D::getPropertyIndex() + std::to_string(i + 1), indizes[i]);
    }
    item->addProperty(D::getPropertyFeldformat(), feld->getFeldformatName());
    item->addProperty(D::getPropertyErste_seite_feld(),
                      static_cast<int>(daten_ != nullptr && daten_->isErsteSeiteFeld(id)));
    return feld;
}

// parameter_ is never null. A null map passed to setParameterMap is replaced by a fresh empty one,
// and a non-null one is shared, not copied.
XMLConfigComponent::XMLConfigComponent() : parameter_(boost::make_shared<SimplyTypedMap>()) {}
XMLConfigComponent::~XMLConfigComponent() = default;

void XMLConfigComponent::setParameterMap(const boost::shared_ptr<SimplyTypedMap>& parameter) {
    parameter_ = parameter ? parameter : boost::make_shared<SimplyTypedMap>();
}

FormatTemplateInstanceAbstract::~FormatTemplateInstanceAbstract() = default;

// Every hook is a no-op by default, so a subclass overrides only the events it needs.
IteratorAttendant::~IteratorAttendant() = default;
void IteratorAttendant::beginIteration(FormatState*, void*) {}
void IteratorAttendant::endIteration(FormatState*, void*) {}
void IteratorAttendant::beginBlock(FormatState*, void*) {}
void IteratorAttendant::endBlock(FormatState*, void*) {}
void IteratorAttendant::beginField(FormatState*, void*, const IntrusivePtr<DataField>&) {}
void IteratorAttendant::endField(FormatState*, void*, const IntrusivePtr<DataField>&) {}
void IteratorAttendant::beginReserviert1(FormatState*, void*) {}
void IteratorAttendant::endReserviert1(FormatState*, void*) {}
void IteratorAttendant::beginReserviert2(FormatState*, void*) {}
void IteratorAttendant::endReserviert2(FormatState*, void*) {}
void IteratorAttendant::beginPrintout(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::endPrintout(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::beginUntersachbereich(FormatState*, void*, int) {}
void IteratorAttendant::endUntersachbereich(FormatState*, void*, int) {}
void IteratorAttendant::beginMzi(FormatState*, void*, int) {}
void IteratorAttendant::endMzi(FormatState*, void*, int) {}
void IteratorAttendant::beginReserviert3(FormatState*, void*) {}
void IteratorAttendant::endReserviert3(FormatState*, void*) {}
void IteratorAttendant::beginReserviert4(FormatState*, void*) {}
void IteratorAttendant::endReserviert4(FormatState*, void*) {}
void IteratorAttendant::beginReserviert5(FormatState*, void*) {}
void IteratorAttendant::endReserviert5(FormatState*, void*) {}

FormatConditionalAssignmentPredicate::~FormatConditionalAssignmentPredicate() = default;

// Reads from the predicate's own map, which setParameters assigns from the caller's. Later changes
// to the caller's map are not seen.
bool FormatConditionalAssignmentPredicate::getParameter(const std::string& name, std::string& wert) const {
    return parameter_.getStringVariable(name, wert);
}

void FormatConditionalAssignmentPredicate::setParameters(const SimplyTypedMap& parameter) { parameter_ = parameter; }

FormatFixationExternalClass::~FormatFixationExternalClass() = default;

// On success, the variable gets prefix plus value. Example: prefix "Nr. " and value "123" give
// "Nr. 123". A missing service counts as a missing field. An optional field leaves the variable
// untouched. A required one is logged at level 3 and set to empty, and both answer false.
bool FormatFixationExternalClass::exportDataField(FormatState* state, const std::string& feld,
                                                  SimplyTypedMap& variablen, const std::string& variable,
                                                  bool optional, const std::string& praefix) {
    IntrusivePtr<DataSetServiceQuorDataImpl> service;
    IntrusivePtr<DataField> datenfeld;
    if (getDataSetService(state, service)) {
        datenfeld = service->getDataField(feld);
    }
    if (datenfeld) {
        variablen.setStringVariable(variable, praefix + datenfeld->getWert());
        return true;
    }
    if (!optional) {
        hostLog(3, "Pflichtfeld " + feld + " fuer die Druckvariable " + variable + " fehlt");
        variablen.setStringVariable(variable, std::string());
    }
    return false;
}

// The dynamic cast answers false when the name holds a service of another type. The output is set
// only on success.
bool FormatFixationExternalClass::getDataSetService(FormatState* state,
                                                    IntrusivePtr<DataSetServiceQuorDataImpl>& service) const {
    if (state == nullptr) {
        return false;
    }
    auto gefunden = boost::dynamic_pointer_cast<DataSetServiceQuorDataImpl>(
        state->getService(DataSetServiceQuorDataImpl::getDataSetServiceName()));
    if (!gefunden) {
        return false;
    }
    service = gefunden;
    return true;
}

// Fails without touching the output for a null state, an unknown scope, or scope 2 while no
// context is open.
bool FormatFixationExternalClass::getVariables(FormatState* state, int scope,
                                               IntrusivePtr<FormatStateVariables>& variablen) const {
    if (state == nullptr) {
        return false;
    }
    auto gefunden = state->getVariables(scope);
    if (!gefunden) {
        return false;
    }
    variablen = gefunden;
    return true;
}

ObjectAllocatorBase::~ObjectAllocatorBase() = default;
ObjectFactory::ObjectFactory() = default;
ObjectFactory::~ObjectFactory() = default;

// The factory takes ownership of the allocator. Registering a name again deletes the previous
// allocator. A null allocator leaves an entry that create treats as unknown.
void ObjectFactory::registerClass(const std::string& name, ObjectAllocatorBase* allocator) {
    allocatoren_[name].reset(allocator);
}

// Each call makes a new object. Wrapping it in the intrusive pointer takes its first reference,
// from 0 to 1.
BaseIntrusivePtr ObjectFactory::create(const std::string& name) const {
    const auto it = allocatoren_.find(name);
    if (it == allocatoren_.end() || !it->second) {
        return nullptr;
    }
    return BaseIntrusivePtr(it->second->create());
}

IPrintEngine::~IPrintEngine() = default;

} // namespace quor::print2
