// The review page: one self-contained HTML file (styles and script inline, nothing fetched).
#ifndef TESSALINE_HOST_REVIEW_PAGE_H_
#define TESSALINE_HOST_REVIEW_PAGE_H_

#include <string>

#include "review_model.h"

namespace tessaline {
namespace host {

// The page for `review`, in UTF-8. The totals are plain HTML; the change lines are data in the
// page, which its script filters, sorts and shows a page at a time, starting from the address
// (#unit=..&table=..&field=..&code=..&flag=..&q=text&sort=column&desc=1&page=N).
std::string renderReviewPage(const Review& review);

// `text` with &, <, >, " and ' written as character references.
std::string escapeHtml(const std::string& text);

}  // namespace host
}  // namespace tessaline

#endif  // TESSALINE_HOST_REVIEW_PAGE_H_
