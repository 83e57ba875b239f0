#include "standin/catalogue.h"

namespace standin {

void addStage4(Catalogue&) {}

}  // namespace standin
