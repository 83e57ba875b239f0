#include "standin/catalogue.h"

namespace standin {

void addOverlays(Catalogue&) {}

}  // namespace standin
