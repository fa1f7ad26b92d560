// The host program's own Chinese texts, in UTF-8 as the terminal and the review page show them:
// the conversion kinds and the description codes of the change lines.
#ifndef TESSALINE_HOST_HOST_TEXTS_H_
#define TESSALINE_HOST_HOST_TEXTS_H_

namespace tessaline {
namespace host {
namespace texts {

inline constexpr char kKindBilingual[] = "双语转换";
inline constexpr char kKindSimpTrad[] = "简繁体转换";
inline constexpr char kKindWidth[] = "全半角转换";

// Description codes of the change lines, in the order the summary and the review page list them.
inline constexpr const char* kDescriptionCodes[] = {"A",     "A->B",  "B",          "B2",  "C",
                                                     "简2繁", "繁2简", "全半角转换", "为空"};
// The output value a width line carries when the conversion left nothing.
inline constexpr char kEmptyOutput[] = "为空";
inline constexpr char kLineWidth[] = "全半角转换";

}  // namespace texts
}  // namespace host
}  // namespace tessaline

#endif  // TESSALINE_HOST_HOST_TEXTS_H_
