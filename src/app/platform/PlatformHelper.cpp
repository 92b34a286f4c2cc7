/*
 * Flattens the purchase and player records into lists: `fields` pairs each value with its name,
 * the other two give bare values known by their place alone.
 */
#include "app/platform/PlatformHelper.h"

std::vector<std::pair<std::string, std::string>> PayRecord::fields() const {
    return {
        {"Product_Price", Product_Price},
        {"Product_Id", Product_Id},
        {"Product_Name", Product_Name},
        {"Server_Id", Server_Id},
        {"Product_Type", Product_Type},
        {"Product_Count", Product_Count},
        {"Role_Id", Role_Id},
        {"Role_Name", Role_Name},
        {"Role_Grade", Role_Grade},
        {"Role_Balance", Role_Balance},
        {"Coin_Num", Coin_Num},
        {"ext", ext},
        {"paymentFlag", paymentFlag},
        {"Platform_UserId", Platform_UserId},
        {"private_data", private_data},
        {"WebPay_Url", WebPay_Url},
    };
}

// All values are texts, so the compiler cannot notice two swapped entries. `paymentFlag` closes
// the list at index 12; the last three entries of `fields` are left out.
std::vector<std::string> PayRecord::androidValues() const {
    return {Product_Price, Product_Id, Product_Name, Server_Id, Product_Type, Product_Count, Role_Id,
            Role_Name,     Role_Grade, Role_Balance, Coin_Num,  ext,          paymentFlag};
}

std::vector<std::string> LoginUserInfo::values() const {
    return {gameUserID, platformUserID, zoneID, zoneName, level, backday, isNew, inGuide, extData};
}
