#pragma once
// The 25 industries a stock can belong to. A stock's industry code (GCD$ of its master record) is
// the registration number of its industry-group record, records 3-27 of the Prime master; the
// registration form lists the codes for the user to choose from and the group update averages
// the members of each.
#include <array>
#include <string_view>

namespace zen {

struct IndustryCode {
    int code;
    std::string_view name;  // UTF-8, as printed
};

inline constexpr int FirstIndustryCode = 3;
inline constexpr int LastIndustryCode = 27;

// In code order, so entry k holds code FirstIndustryCode + k.
inline constexpr std::array<IndustryCode, 25> IndustryCodeTable{{
    {3, "水農産"},    {4, "建設"},      {5, "住宅"},      {6, "食品"},      {7, "衣料繊維"},
    {8, "紙・パルプ"}, {9, "化学"},      {10, "医薬品"},   {11, "塗料香料"}, {12, "石油ゴム"},
    {13, "鉱業セメ"}, {14, "鉄金属"},    {15, "機械"},     {16, "電気機器"}, {17, "輸送機器"},
    {18, "精密機器"}, {19, "他製造"},    {20, "商業"},     {21, "銀行"},     {22, "金融証券"},
    {23, "不動産"},   {24, "運輸倉庫"},  {25, "情報通信"}, {26, "サービス"}, {27, "電力ガス"},
}};

constexpr bool IsIndustryCode(int code) { return code >= FirstIndustryCode && code <= LastIndustryCode; }

// The name of an industry code; empty for a number that is none.
constexpr std::string_view IndustryName(int code) {
    return IsIndustryCode(code) ? IndustryCodeTable[static_cast<std::size_t>(code - FirstIndustryCode)].name
                                : std::string_view();
}

}  // namespace zen
