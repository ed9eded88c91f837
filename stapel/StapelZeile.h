#pragma once
// A data line of a batch table as one case.

#include "StapelFall.h"

#include <string>
#include <vector>

// Reads one data line under `kopf` into `fall` (whose strings are reused).
void ZeileLesen(const TKopf& kopf, const std::vector<std::string>& felder, TStapelFall& fall);
