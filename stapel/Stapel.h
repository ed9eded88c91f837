#pragma once
// The batch: a CSV header tells what each column holds, each following line is one case, and
// each case is computed by the pass in a TStapelFenster and written in one of three forms.
// Each of these steps has a header of its own; this one gathers them.

#include "Json.h"
#include "StapelAusgabe.h"
#include "StapelFall.h"
#include "StapelKopf.h"
#include "StapelZeile.h"
#include "Utf8.h"
