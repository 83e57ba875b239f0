#include "standin/catalogue.h"

namespace standin {

void addStage3(Catalogue&) {}

}  // namespace standin
