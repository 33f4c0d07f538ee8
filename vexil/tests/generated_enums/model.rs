//! A plain model of what the string derives do with an enum: the texts of
//! its variants, how a string parses, how many variants count and which
//! ones iterate. Written from the documented behaviour, not from the macro
//! crate: the generated enums' derived code is checked against it.

/// A case style of `serialize_all`, by the name the attribute takes.
#[derive(Clone, Copy, Debug, PartialEq)]
pub enum Style {
    Camel,
    Pascal,
    Kebab,
    Snake,
    ShoutySnake,
    ShoutyKebab,
    Lower,
    Upper,
    Title,
    Mixed,
    Train,
}

impl Style {
    pub const ALL: [Style; 11] = [
        Style::Camel,
        Style::Pascal,
        Style::Kebab,
        Style::Snake,
        Style::ShoutySnake,
        Style::ShoutyKebab,
        Style::Lower,
        Style::Upper,
        Style::Title,
        Style::Mixed,
        Style::Train,
    ];

    /// One of the names the attribute accepts for the style (several name
    /// some styles; `pick` chooses among them).
    pub fn attribute_name(self, pick: usize) -> &'static str {
        let names: &[&str] = match self {
            Style::Camel => &["camelCase"],
            Style::Pascal => &["PascalCase", "camel_case"],
            Style::Kebab => &["kebab-case", "kebab_case"],
            Style::Snake => &["snake_case", "snek_case"],
            Style::ShoutySnake => &[
                "SCREAMING_SNAKE_CASE",
                "shouty_snake_case",
                "shouty_snek_case",
            ],
            Style::ShoutyKebab => &["SCREAMING-KEBAB-CASE"],
            Style::Lower => &["lowercase"],
            Style::Upper => &["UPPERCASE"],
            Style::Title => &["title_case"],
            Style::Mixed => &["mixed_case"],
            Style::Train => &["Train-Case"],
        };
        names[pick % names.len()]
    }

    /// Whether the style splits the name into ASCII words (all but the two
    /// whole-text mappings).
    pub fn splits_words(self) -> bool {
        !matches!(self, Style::Lower | Style::Upper)
    }
}

/// The words of `text`: pieces between characters that are not ASCII
/// letters or digits, each cut where a lowercase letter meets an uppercase
/// one, and before the last capital of a run of capitals that a lowercase
/// letter follows. Digits take the case of what comes before them.
pub fn words(text: &str) -> Vec<String> {
    let mut out = Vec::new();
    for piece in text.split(|c: char| !c.is_ascii_alphanumeric()) {
        let chars: Vec<char> = piece.chars().collect();
        if chars.is_empty() {
            continue;
        }
        #[derive(Clone, Copy, PartialEq)]
        enum Mode {
            None,
            Lower,
            Upper,
        }
        let mut mode = Mode::None;
        let mut start = 0;
        for i in 0..chars.len() - 1 {
            let (x, y) = (chars[i], chars[i + 1]);
            let m = if x.is_ascii_lowercase() {
                Mode::Lower
            } else if x.is_ascii_uppercase() {
                Mode::Upper
            } else {
                mode
            };
            if m == Mode::Lower && y.is_ascii_uppercase() {
                out.push(chars[start..=i].iter().collect());
                start = i + 1;
                mode = Mode::None;
            } else if mode == Mode::Upper && x.is_ascii_uppercase() && y.is_ascii_lowercase() {
                if i > start {
                    out.push(chars[start..i].iter().collect());
                }
                start = i;
                mode = Mode::None;
            } else {
                mode = m;
            }
        }
        out.push(chars[start..].iter().collect());
    }
    out
}

fn capitalized(word: &str) -> String {
    let mut chars = word.chars();
    match chars.next() {
        Some(first) => {
            first.to_ascii_uppercase().to_string() + &chars.as_str().to_ascii_lowercase()
        }
        None => String::new(),
    }
}

/// `text` in `style`.
pub fn convert(text: &str, style: Style) -> String {
    let w = words(text);
    let join = |f: &dyn Fn(usize, &str) -> String, sep: &str| {
        w.iter()
            .enumerate()
            .map(|(i, s)| f(i, s))
            .collect::<Vec<_>>()
            .join(sep)
    };
    let lower = |_: usize, s: &str| s.to_ascii_lowercase();
    let upper = |_: usize, s: &str| s.to_ascii_uppercase();
    let cap = |_: usize, s: &str| capitalized(s);
    let mixed = |i: usize, s: &str| {
        if i == 0 {
            s.to_ascii_lowercase()
        } else {
            capitalized(s)
        }
    };
    match style {
        Style::Snake => join(&lower, "_"),
        Style::Kebab => join(&lower, "-"),
        Style::ShoutySnake => join(&upper, "_"),
        Style::ShoutyKebab => join(&lower, "-").to_uppercase(),
        Style::Train => join(&cap, "-"),
        Style::Title => join(&cap, " "),
        Style::Pascal => join(&cap, ""),
        Style::Mixed => join(&mixed, ""),
        Style::Camel => {
            let pascal = join(&cap, "");
            let mut chars = pascal.chars();
            match chars.next() {
                Some(first) => first.to_lowercase().collect::<String>() + chars.as_str(),
                None => String::new(),
            }
        }
        Style::Lower => text.to_lowercase(),
        Style::Upper => text.to_uppercase(),
    }
}

/// What the model needs of one variant.
#[derive(Clone, Debug, Default)]
pub struct VariantModel {
    /// The name as the user means it (a raw `r#x` is `x`).
    pub name: String,
    pub serialize: Vec<String>,
    pub to_string: Option<String>,
    pub disabled: bool,
    pub default: bool,
    pub ascii_case_insensitive: Option<bool>,
    /// For a variant with named fields, each field's name and how its
    /// value prints (`None` for a type that does not print); `None` for
    /// other variants.
    pub named_fields: Option<Vec<(String, Option<String>)>>,
}

/// What the model needs of one enum.
#[derive(Clone, Debug, Default)]
pub struct EnumModel {
    pub style: Option<Style>,
    pub ascii_case_insensitive: bool,
    pub use_phf: bool,
    pub prefix: Option<String>,
    pub variants: Vec<VariantModel>,
}

/// How a string parses: the variant (by position) or, for the catch-all
/// variant, the variant holding the string; `None` when nothing matches.
#[derive(Clone, Debug, PartialEq)]
pub enum Parsed {
    Variant(usize),
    CatchAll(usize, String),
}

impl EnumModel {
    fn name_text(&self, v: &VariantModel) -> String {
        match self.style {
            Some(style) => convert(&v.name, style),
            None => v.name.clone(),
        }
    }

    /// The one name of variant `i`: its `to_string`, else its longest
    /// `serialize` (the last of equal lengths in bytes), else its name in
    /// the case style; the prefix before it.
    pub fn preferred(&self, i: usize) -> String {
        let v = &self.variants[i];
        let chosen = if let Some(t) = &v.to_string {
            t.clone()
        } else if !v.serialize.is_empty() {
            let mut best = &v.serialize[0];
            for s in &v.serialize {
                if s.len() >= best.len() {
                    best = s;
                }
            }
            best.clone()
        } else {
            self.name_text(v)
        };
        format!("{}{}", self.prefix.as_deref().unwrap_or(""), chosen)
    }

    /// Every text variant `i` parses from: its `serialize` texts, then its
    /// `to_string`, or else its name in the case style. No prefix.
    pub fn serializations(&self, i: usize) -> Vec<String> {
        let v = &self.variants[i];
        let mut out = v.serialize.clone();
        out.extend(v.to_string.clone());
        if out.is_empty() {
            out.push(self.name_text(v));
        }
        out
    }

    /// What `text` parses to: the first text of the first variant (in
    /// declaration order, disabled and catch-all variants left out) that
    /// equals it, ignoring ASCII case where the variant (or else the enum)
    /// says so; with `use_phf`, the texts that match exactly first, then
    /// those that ignore case, as the map answers; else the catch-all
    /// variant holding the text.
    pub fn parse(&self, text: &str) -> Option<Parsed> {
        let passes: &[Option<bool>] = if self.use_phf {
            &[Some(false), Some(true)]
        } else {
            &[None]
        };
        for &pass in passes {
            for (i, v) in self.variants.iter().enumerate() {
                if v.disabled || v.default {
                    continue;
                }
                let ci = v
                    .ascii_case_insensitive
                    .unwrap_or(self.ascii_case_insensitive);
                if pass.is_some_and(|p| p != ci) {
                    continue;
                }
                for s in self.serializations(i) {
                    if (ci && s.eq_ignore_ascii_case(text)) || (!ci && s == text) {
                        return Some(Parsed::Variant(i));
                    }
                }
            }
        }
        self.variants
            .iter()
            .position(|v| v.default && !v.disabled)
            .map(|i| Parsed::CatchAll(i, text.to_owned()))
    }

    /// The positions of the variants iteration and counting see.
    pub fn enabled(&self) -> Vec<usize> {
        (0..self.variants.len())
            .filter(|&i| !self.variants[i].disabled)
            .collect()
    }

    /// What `Display` prints for variant `i` holding `held` (a catch-all
    /// variant without `to_string` prints what it holds).
    pub fn displayed(&self, i: usize, held: &str) -> String {
        let v = &self.variants[i];
        if v.default && v.to_string.is_none() {
            return held.to_owned();
        }
        let text = self.preferred(i);
        match &v.named_fields {
            Some(fields) if !placeholders(&text).is_empty() => interpolate(&text, fields),
            _ => text,
        }
    }
}

/// The names a text of a variant with named fields refers to as `{name}`
/// (`{{` and `}}` are literal braces). The generated texts hold only
/// well-formed placeholders of plain names.
pub fn placeholders(text: &str) -> Vec<String> {
    let plain = text.replace("{{", "").replace("}}", "");
    let mut out = Vec::new();
    let mut rest = plain.as_str();
    while let Some(open) = rest.find('{') {
        let Some(close) = rest[open..].find('}') else {
            break;
        };
        out.push(rest[open + 1..open + close].to_string());
        rest = &rest[open + close + 1..];
    }
    out
}

/// `text` as a format string with the fields as named arguments.
fn interpolate(text: &str, fields: &[(String, Option<String>)]) -> String {
    let mut out = String::new();
    let mut chars = text.chars().peekable();
    while let Some(c) = chars.next() {
        match c {
            '{' if chars.peek() == Some(&'{') => {
                chars.next();
                out.push('{');
            }
            '}' if chars.peek() == Some(&'}') => {
                chars.next();
                out.push('}');
            }
            '{' => {
                let name: String = chars.by_ref().take_while(|&c| c != '}').collect();
                let value = fields
                    .iter()
                    .find(|f| f.0 == name)
                    .and_then(|f| f.1.clone());
                out.push_str(&value.expect("a placeholder names a field that prints"));
            }
            c => out.push(c),
        }
    }
    out
}

#[cfg(test)]
mod tests {
    use super::*;

    #[test]
    fn case_styles_follow_the_worked_examples() {
        let inputs = [
            "XMLParser",
            "MyEnumVariant2",
            "already_snake",
            "IPv4Addr",
            "Xml2Json",
        ];
        let table: [(Style, [&str; 5]); 11] = [
            (
                Style::Camel,
                [
                    "xmlParser",
                    "myEnumVariant2",
                    "alreadySnake",
                    "iPv4Addr",
                    "xml2Json",
                ],
            ),
            (
                Style::Pascal,
                [
                    "XmlParser",
                    "MyEnumVariant2",
                    "AlreadySnake",
                    "IPv4Addr",
                    "Xml2Json",
                ],
            ),
            (
                Style::Kebab,
                [
                    "xml-parser",
                    "my-enum-variant2",
                    "already-snake",
                    "i-pv4-addr",
                    "xml2-json",
                ],
            ),
            (
                Style::Snake,
                [
                    "xml_parser",
                    "my_enum_variant2",
                    "already_snake",
                    "i_pv4_addr",
                    "xml2_json",
                ],
            ),
            (
                Style::ShoutySnake,
                [
                    "XML_PARSER",
                    "MY_ENUM_VARIANT2",
                    "ALREADY_SNAKE",
                    "I_PV4_ADDR",
                    "XML2_JSON",
                ],
            ),
            (
                Style::ShoutyKebab,
                [
                    "XML-PARSER",
                    "MY-ENUM-VARIANT2",
                    "ALREADY-SNAKE",
                    "I-PV4-ADDR",
                    "XML2-JSON",
                ],
            ),
            (
                Style::Lower,
                [
                    "xmlparser",
                    "myenumvariant2",
                    "already_snake",
                    "ipv4addr",
                    "xml2json",
                ],
            ),
            (
                Style::Upper,
                [
                    "XMLPARSER",
                    "MYENUMVARIANT2",
                    "ALREADY_SNAKE",
                    "IPV4ADDR",
                    "XML2JSON",
                ],
            ),
            (
                Style::Title,
                [
                    "Xml Parser",
                    "My Enum Variant2",
                    "Already Snake",
                    "I Pv4 Addr",
                    "Xml2 Json",
                ],
            ),
            (
                Style::Mixed,
                [
                    "xmlParser",
                    "myEnumVariant2",
                    "alreadySnake",
                    "iPv4Addr",
                    "xml2Json",
                ],
            ),
            (
                Style::Train,
                [
                    "Xml-Parser",
                    "My-Enum-Variant2",
                    "Already-Snake",
                    "I-Pv4-Addr",
                    "Xml2-Json",
                ],
            ),
        ];
        for (style, expected) in table {
            for (input, want) in inputs.iter().zip(expected) {
                assert_eq!(convert(input, style), want, "{input} in {style:?}");
            }
        }
        assert_eq!(convert("Été", Style::Snake), "t");
        assert_eq!(words("a1B"), ["a1", "B"]);
        assert_eq!(words("A1B"), ["A1B"]);
    }

    #[test]
    fn texts_are_tried_in_declaration_order_unless_use_phf() {
        let mut model = EnumModel {
            variants: vec![
                VariantModel {
                    name: "First".into(),
                    ascii_case_insensitive: Some(true),
                    ..VariantModel::default()
                },
                VariantModel {
                    name: "Second".into(),
                    serialize: vec!["first".into()],
                    ..VariantModel::default()
                },
            ],
            ..EnumModel::default()
        };
        assert_eq!(model.parse("first"), Some(Parsed::Variant(0)));
        model.use_phf = true;
        assert_eq!(model.parse("first"), Some(Parsed::Variant(1)));
        assert_eq!(model.parse("FIRST"), Some(Parsed::Variant(0)));
    }

    #[test]
    fn named_fields_interpolate_only_when_a_text_names_one() {
        let fields = vec![("sat".to_string(), Some("10".to_string()))];
        let model = |text: &str| EnumModel {
            variants: vec![VariantModel {
                name: "Purple".into(),
                to_string: Some(text.into()),
                named_fields: Some(fields.clone()),
                ..VariantModel::default()
            }],
            ..EnumModel::default()
        };
        for (text, printed) in [
            ("purple with {sat} saturation", "purple with 10 saturation"),
            ("{{sat}}", "{{sat}}"),
            ("{{x}} {sat}", "{x} 10"),
            ("x {sat", "x {sat"),
        ] {
            assert_eq!(model(text).displayed(0, ""), printed, "{text}");
        }
    }
}
