#include "Stoffliste.h"
