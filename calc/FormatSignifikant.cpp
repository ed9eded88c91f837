#include "FormatSignifikant.h"
