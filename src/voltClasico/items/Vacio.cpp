#include "voltClasico/items/Vacio.h"

// Vacio has no behaviour beyond its header.
