#include "Zahlen.h"
