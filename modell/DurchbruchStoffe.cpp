#include "DurchbruchStoffe.h"

#include <array>

namespace {

struct TEintrag {
    std::string_view Name;
    TDurchbruchStoffdaten Daten;
};

// Molar volumes from Schroeder's increments (7 per C, H, O, N and per double bond, Cl 24.5,
// Br 31.5, S 21, -7 once for rings; in bentazone S=O counts as a double bond). MTBE has no
// fouling class: there is no fit for ethers.
constexpr std::array<TEintrag, 20> Eintraege{{
    {"Benzol", {98.0, TFoulingKlasse::Aromaten}},
    {"Toluol", {119.0, TFoulingKlasse::Aromaten}},
    {"Xylol", {140.0, TFoulingKlasse::Aromaten}},
    {"Vinylchlorid", {66.5, TFoulingKlasse::Alkene}},
    {"Dichlormethan", {70.0, TFoulingKlasse::HalogenierteAlkane}},
    {"cis 1,2 Dichlorethen", {84.0, TFoulingKlasse::Alkene}},
    {"Trichlormethan", {87.5, TFoulingKlasse::Trihalogenmethane}},
    {"1,1,1 Trichlorethan", {108.5, TFoulingKlasse::HalogenierteAlkane}},
    {"Tetrachlormethan", {105.0, TFoulingKlasse::HalogenierteAlkane}},
    {"Trichlorethen", {101.5, TFoulingKlasse::Alkene}},
    {"Tetrachlorethen", {119.0, TFoulingKlasse::Alkene}},
    {"MTBE", {126.0, TFoulingKlasse::Keine}},
    {"Chlorbenzol", {115.5, TFoulingKlasse::ChlorierteKohlenwasserstoffe}},
    {"Naphthalin", {147.0, TFoulingKlasse::PAK}},
    {"Phenanthren", {196.0, TFoulingKlasse::PAK}},
    {"Acenaphthen", {168.0, TFoulingKlasse::PAK}},
    {"Phenol", {105.0, TFoulingKlasse::Phenole}},
    {"Atrazin", {227.5, TFoulingKlasse::Pestizide}},
    {"Bentazon", {238.0, TFoulingKlasse::Pestizide}},
    {"Bromacil", {227.5, TFoulingKlasse::Pestizide}},
}};

} // namespace

std::optional<TDurchbruchStoffdaten> DurchbruchStoffdaten(std::string_view name) {
    for (const auto& eintrag : Eintraege)
        if (eintrag.Name == name)
            return eintrag.Daten;
    return std::nullopt;
}

std::string OhneMolvolumenText(const std::vector<std::string>& namen) {
    if (namen.empty())
        return {};
    std::string text = "Ohne Molvolumen nicht in den Kurven: ";
    for (std::size_t i = 0; i < namen.size(); ++i)
        text += (i == 0 ? "" : ", ") + namen[i];
    return text + ".";
}
