/*
 * Declares every key as an inline constexpr char array, so each key has a single definition across
 * translation units. A key compares by content against std::string, as in key ==
 * FormaleFehlerKeys::testIDNummer. FormalerFehlerReport passes formalePruefung as the rule and one
 * of the others as the key. FeldtypVordefiniertPruefer and FormatDefinitionDatum choose their keys
 * from this list.
 */
#pragma once

// The keys of the formal errors. A key names the kind of a formal error and
// travels to the result sink with the finding; each constant is named
// exactly like its text.

namespace varnokrules_35_0 {
namespace FormaleFehlerKeys {

// Rule name under which every formal error is reported.
inline constexpr const char formalePruefung[] = "formalePruefung";

// Keys named after a field's indices: the count of indices, the running number, the line, the
// context number and usb, including a usb given where its maximum is zero.
inline constexpr const char falscheAnzahlIndices[] = "falscheAnzahlIndices";
inline constexpr const char zuKleineLfdNummer[] = "zuKleineLfdNummer";
inline constexpr const char zuGrosseLfdNummer[] = "zuGrosseLfdNummer";
inline constexpr const char zuKleineZeile[] = "zuKleineZeile";
inline constexpr const char zuGrosseZeile[] = "zuGrosseZeile";
inline constexpr const char zuKleineKontextnummer[] = "zuKleineKontextnummer";
inline constexpr const char zuGrosseKontextnummer[] = "zuGrosseKontextnummer";
inline constexpr const char zuKleinerUsb[] = "zuKleinerUsb";
inline constexpr const char zuGrosserUsb[] = "zuGrosserUsb";
inline constexpr const char keinUsbAngegeben[] = "keinUsbAngegeben";
inline constexpr const char usbAngegebenBeiMaxUsbNull[] = "usbAngegebenBeiMaxUsbNull";
// Keys named after the value as a whole: its length, emptiness, characters outside the character
// set, leading or trailing blanks, and an unknown field.
inline constexpr const char wertZuLang[] = "wertZuLang";
inline constexpr const char feldLeer[] = "feldLeer";
inline constexpr const char ZeichenNichtImZeichensatz[] = "ZeichenNichtImZeichensatz";
inline constexpr const char fuehrendesBlank[] = "fuehrendesBlank";
inline constexpr const char nachfolgendesBlank[] = "nachfolgendesBlank";
inline constexpr const char feldUnbekannt[] = "feldUnbekannt";
// Keys for numeric values, named after their invalid characters, digit counts, signs, zero,
// leading zeros, decimal separator and range bounds.
inline constexpr const char zahlHatUngueltigeZeichen[] = "zahlHatUngueltigeZeichen";
inline constexpr const char zahlZuLang[] = "zahlZuLang";
inline constexpr const char zahlZuKurz[] = "zahlZuKurz";
inline constexpr const char stelligkeitZuLang[] = "stelligkeitZuLang";
inline constexpr const char zahlMitVorzeichen[] = "zahlMitVorzeichen";
inline constexpr const char zahlMitPlus[] = "zahlMitPlus";
inline constexpr const char zahlIstNull[] = "zahlIstNull";
inline constexpr const char zahlNullEnthaeltVorzeichen[] = "zahlNullEnthaeltVorzeichen";
inline constexpr const char zahlHatFuehrendeNullen[] = "zahlHatFuehrendeNullen";
inline constexpr const char zahlHatDezimalTrenner[] = "zahlHatDezimalTrenner";
inline constexpr const char zahlOhneDezimalTrenner[] = "zahlOhneDezimalTrenner";
inline constexpr const char zahlZuvieleVorkommastellen[] = "zahlZuvieleVorkommastellen";
inline constexpr const char zahlFalscheAnzahlNachkommastellen[] = "zahlFalscheAnzahlNachkommastellen";
inline constexpr const char zahlZuKlein[] = "zahlZuKlein";
inline constexpr const char zahlZuGross[] = "zahlZuGross";
// Keys for text values, named after their pattern, length bounds and line breaks.
inline constexpr const char stringFalschesMuster[] = "stringFalschesMuster";
inline constexpr const char stringZuLang[] = "stringZuLang";
inline constexpr const char stringZuKurz[] = "stringZuKurz";
inline constexpr const char stringMitNewline[] = "stringMitNewline";
// Keys for fields that take yes/no or only yes.
inline constexpr const char feldJaNeinFalsch[] = "feldJaNeinFalsch";
inline constexpr const char feldJaFalsch[] = "feldJaFalsch";
// FormatDefinitionDatum reports under datumFormatFalsch for a date it cannot read. It reports
// under datumFalsch for a violated rule on part-known dates or a year before 1900. The
// datumBereich keys are named after date ranges.
inline constexpr const char datumFormatFalsch[] = "datumFormatFalsch";
inline constexpr const char datumFalsch[] = "datumFalsch";
inline constexpr const char datumBereichTrennerFehlt[] = "datumBereichTrennerFehlt";
inline constexpr const char datumBereichFormatFalsch[] = "datumBereichFormatFalsch";
inline constexpr const char datumBereichNichtGueltig[] = "datumBereichNichtGueltig";
inline constexpr const char datumBereichDatumFalsch[] = "datumBereichDatumFalsch";
// FeldtypVordefiniertPruefer maps each of its 16 type names to one of the ungueltig keys here.
// testIDNummer is the key it reports itself for a valid IDNr starting with '0', and
// reportFormalerFehler answers 2 for it instead of 1. ungueltigeSteuernummer and
// ungueltigeBundessteuernummer also carry failed tax-number conversions.
inline constexpr const char ungueltigeEmail[] = "ungueltigeEmail";
inline constexpr const char ungueltigeIDNummer[] = "ungueltigeIDNummer";
inline constexpr const char testIDNummer[] = "testIDNummer";
inline constexpr const char ungueltigeSteuernummer[] = "ungueltigeSteuernummer";
inline constexpr const char ungueltigeBundesfinanzamtsnummer[] = "ungueltigeBundesfinanzamtsnummer";
inline constexpr const char ungueltigesLaenderkuerzel[] = "ungueltigesLaenderkuerzel";
inline constexpr const char ungueltigeUStIDNr[] = "ungueltigeUStIDNr";
inline constexpr const char ungueltigeIBAN[] = "ungueltigeIBAN";
inline constexpr const char ungueltigeBIC[] = "ungueltigeBIC";
inline constexpr const char ungueltigesDatumMMJJ[] = "ungueltigesDatumMMJJ";
inline constexpr const char ungueltigesDatumTTMMJJ[] = "ungueltigesDatumTTMMJJ";
inline constexpr const char ungueltigeBundessteuernummer[] = "ungueltigeBundessteuernummer";
inline constexpr const char ungueltigeDeutscheUStIDNr[] = "ungueltigeDeutscheUStIDNr";
inline constexpr const char ungueltigeVerfahrenskennung[] = "ungueltigeVerfahrenskennung";
inline constexpr const char ungueltigeRegistrierungsnummer[] = "ungueltigeRegistrierungsnummer";
inline constexpr const char ungueltigerFAMKASchluessel[] = "ungueltigerFAMKASchluessel";
inline constexpr const char ungueltigerFAMKASchluesselNurNumerischerTeil[] = "ungueltigerFAMKASchluesselNurNumerischerTeil";
// Keys named after mandatory fields, values made only of spaces, and unique indices.
inline constexpr const char pflichtFeldPruefung[] = "pflichtFeldPruefung";
inline constexpr const char pflichtFeldNichtVorhanden[] = "pflichtFeldNichtVorhanden";
inline constexpr const char wertNurLeerzeichen[] = "wertNurLeerzeichen";
inline constexpr const char mandatoryField[] = "mandatoryField";
inline constexpr const char uniqueIndex[] = "uniqueIndex";
// Further date-range keys, named after the start year, the end year, the span covered and the
// order of start and end.
inline constexpr const char datumBereichAnfangVor1960[] = "datumBereichAnfangVor1960";
inline constexpr const char datumBereichEndeNachVZPlusEins[] = "datumBereichEndeNachVZPlusEins";
inline constexpr const char datumBereichUmfasstMehrAlsEinJahr[] = "datumBereichUmfasstMehrAlsEinJahr";
inline constexpr const char datumBereichEndeVorAnfang[] = "datumBereichEndeVorAnfang";

}  // namespace FormaleFehlerKeys
}  // namespace varnokrules_35_0
