// input:
enum E {}

// expands to:
#[allow(clippy::use_self, clippy::to_string_trait_impl)]
#[automatically_derived]
impl ::vexil::__private::ToString for E {
    fn to_string(&self) -> ::vexil::__private::String {
        match *self {}
    }
}
