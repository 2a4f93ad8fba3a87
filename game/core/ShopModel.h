#pragma once

// Row i is the cash price of the shop upgrade from shop level i.
class ShopModel
{
public:
    int m_shopId = 0;
    int m_shopPrice = 0;
};
