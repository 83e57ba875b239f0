#include "standin/catalogue.h"

namespace standin {

void addParticles(Catalogue&) {}

}  // namespace standin
