// The review page: one self-contained HTML file (styles and script inline, nothing fetched).
#ifndef TESSALINE_HOST_REVIEW_PAGE_H_
#define TESSALINE_HOST_REVIEW_PAGE_H_

#include <string>

#include "review_model.h"

namespace tessaline {
namespace host {

// The page for `review`, in UTF-8. Every line is in the HTML itself, so the page reads without
// its script too; the script adds the filters and the sorting, and takes its starting filter
// from the address (#unit=..&table=..&field=..&code=..&flag=..&sort=column&desc=1).
std::string renderReviewPage(const Review& review);

// `text` with &, <, >, " and ' written as character references.
std::string escapeHtml(const std::string& text);

}  // namespace host
}  // namespace tessaline

#endif  // TESSALINE_HOST_REVIEW_PAGE_H_
