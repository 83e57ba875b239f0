#include "standin/catalogue.h"

namespace standin {

void addHero(Catalogue&) {}

}  // namespace standin
