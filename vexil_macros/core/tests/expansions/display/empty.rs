// input:
enum E {}

// expands to:
#[automatically_derived]
impl ::core::fmt::Display for E {
    fn fmt(
        &self,
        __vexil_f: &mut ::core::fmt::Formatter
    ) -> ::core::result::Result<(), ::core::fmt::Error> {
        match *self {}
    }
}
