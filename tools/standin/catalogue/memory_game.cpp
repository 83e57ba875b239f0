#include "standin/catalogue.h"

namespace standin {

void addMemoryGame(Catalogue&) {}

}  // namespace standin
