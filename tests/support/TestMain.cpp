#include <gtest/gtest.h>

#include "app/app/LayerWiring.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The lower layers are connected as the client connects them.
    connectLayers();
    return RUN_ALL_TESTS();
}
