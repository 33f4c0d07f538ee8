#[vexil(serialize_all = "SCREAMING_SNAKE_CASE")]
enum Case { HTTPServer, XMLHttpRequest, Ünïcödé, Mixed_Case2, ALLCAPS }
