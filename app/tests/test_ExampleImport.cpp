#include "ImportTest.h"

#include <iostream>

TEST_F(ImportTest, Smoke)
{
  for (std::uint32_t id : {1u, 2u}) {
    SM::clean();
    ML_Tracklog::ReleaseInstance();
    SM_Tech_Ship fresh;
    ship = fresh;
    std::string f = failure(example(), id);
    for (auto& m : ML_Tracklog::GetInstance()->History())
      std::cout << m.type << " " << m.text << "\n";
    std::cout << "FAIL: " << f << "\n";
  }
}
