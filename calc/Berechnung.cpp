#include "Berechnung.h"
