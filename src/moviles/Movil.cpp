#include "moviles/Movil.h"

// Movil is a plain data-carrying container; its behaviour lives in the subclasses.
