#pragma once
// The compound classes for which the fouling of the carbon by natural organic matter is known.
// An entry of a substance list carries its class; the fouling model (modell/DurchbruchFouling.h)
// says what each class means for the capacity.

enum class TFoulingKlasse {
    Keine, // no class known: no fouled result
    HalogenierteAlkane,
    Alkene,
    Trihalogenmethane,
    Aromaten,
    Nitroverbindungen,
    ChlorierteKohlenwasserstoffe,
    Phenole,
    PAK,
    Pestizide,
};
